import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

Page {
    background: Theme.brandDeep

    PreSignCheckSceneController {}
}

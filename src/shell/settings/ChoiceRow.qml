import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// One of several choices. Its screen's controller puts the mark into "Icon".
ListRow {
    trailing: Icon {
        objectName: "Icon"
        drawing: "Image/Icon/settings/uncheckRound"
        color: Theme.accent
    }
}

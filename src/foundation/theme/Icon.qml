import QtQuick
import Valmora.Engine
import Valmora.Foundation

// One of the drawings in resources/Image/Icon, tinted.
RawImage {
    property string name

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize
    drawing: name ? "Image/Icon/" + name : ""
    color: Theme.text
}

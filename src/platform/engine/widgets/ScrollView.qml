import QtQuick
import Valmora.Engine

// Scrolls its children up and down. They start at the top; by default the first one gives the height.
Node {
    id: view

    default property alias content: flickable.flickableData
    property alias contentHeight: flickable.contentHeight
    property alias contentY: flickable.contentY
    property color indicatorColor: "#60808080"

    data: [
        Flickable {
            id: flickable

            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: contentItem.children.length > 0 ? contentItem.children[0].height : 0
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            maximumFlickVelocity: 12000
            flickDeceleration: 6000
        },
        Rectangle {
            x: view.width - 2 * width
            y: flickable.visibleArea.yPosition * view.height
            width: 10
            height: flickable.visibleArea.heightRatio * view.height
            radius: width / 2
            color: view.indicatorColor
            visible: flickable.contentHeight > flickable.height + 1
        }
    ]
}

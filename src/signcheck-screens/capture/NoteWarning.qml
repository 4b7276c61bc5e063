import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// Says that the first photo does not show the expected note, and shows that note.
Node {
    id: warning

    readonly property ModificationWarning controller: controller
    property alias rect: card

    dock: Node.Fill

    ModificationWarning {
        id: controller

        bnkNotFoundWarningElements: elements
        warningText: message
        bnkImage: sample
        bnk5000Photo: "Image/Notes/5000-2010-1.jpg"
        bnk2000Photo: "Image/Notes/2000-2017-1.jpg"
        bnk1000Photo: "Image/Notes/1000-2010-1.jpg"
    }
    Button {
        id: elements

        objectName: "Warning"
        dock: Node.Fill
        active: false

        RawImage {
            dock: Node.Fill
            color: Theme.scrim
        }
        Panel {
            id: card

            sizeDelta: Qt.point(Math.min(1600, warning.width - 2 * Theme.margin), column.height + 2 * Theme.margin)
            radius: 1.5 * Theme.radius

            Column {
                id: column

                x: Theme.margin
                y: Theme.margin
                width: card.width - 2 * x
                spacing: 1.5 * Theme.gap

                RawImage {
                    id: sample

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 980
                    height: width * 69 / 157
                }
                Caption {
                    id: message

                    width: column.width
                    alignment: Qt.AlignHCenter
                    fontSize: 52
                    lineHeight: 1.1
                }
                ActionButton {
                    objectName: "Close"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 600
                    key: "Close"
                    onClicked: controller.CloseModificationWarning()
                }
            }
        }
    }
}

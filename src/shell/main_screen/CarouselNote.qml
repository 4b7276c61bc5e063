import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// One note of the carousel. It stands upright, and lies level when the carousel turns for landscape.
Node {
    id: item

    property alias slot: element.elPosition
    property alias value: note.nominal
    property alias year: note.modificaion
    readonly property GalleryElement element: element

    dock: Node.Center

    GoToSignsSceneFromBanknotes { id: note }
    GalleryElement {
        id: element

        elTransform: item
        goToSignsSceneFromBanknotes: note
        imageSpriteRenderer: picture
        fogSpriteRenderer: fog
    }
    Node {
        dock: Node.Center
        sizeDelta: "1800,786"
        eulerAngles: "0,0,-90"

        // A soft shadow, in a few rings.
        Repeater {
            model: 4

            Rectangle {
                required property int index

                anchors.fill: parent
                anchors.margins: -border.width
                radius: border.width
                color: "transparent"
                border.color: "#14000000"
                border.width: 5 + 7 * index
            }
        }
        RawImage {
            id: picture

            dock: Node.Fill

            InitNoteThumbnail { note: note; shownWidth: picture.width }
        }
        Panel {
            id: fog

            dock: Node.Fill
            radius: 0
            color: "white"
        }
    }
}

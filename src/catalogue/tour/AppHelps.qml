import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Tour

// Dims the screen around one control, and explains that on a card.
Node {
    id: overlay

    readonly property rect spot: controller.spot

    dock: Node.Fill

    AppHelpsSceneController {
        id: controller

        appHelpContainer: shield
        stepTextEl: step
        slideText: explanation
        prevButton: previous
        statusBarUiMover: mover
    }
    Button {
        id: shield

        objectName: "Tour"
        dock: Node.Fill

        Rectangle {
            id: ring

            x: Math.max(overlay.spot.x - 16, 4)
            y: overlay.spot.y - 16
            width: Math.min(overlay.spot.right + 16, overlay.width - 4) - x
            height: Math.min(overlay.spot.bottom + 16, overlay.height - 4) - y
            radius: Theme.radius + 16
            color: "transparent"
            border.color: Theme.brandAccent
            border.width: 9

            // Its border is the dimming, and its inside the hole.
            Rectangle {
                readonly property real reach: overlay.width + overlay.height

                z: -1
                anchors.fill: parent
                anchors.margins: -reach
                radius: reach + ring.radius
                color: "transparent"
                border.color: "#c206141a"
                border.width: reach
            }
        }
        Node {
            id: room

            dock: Node.Fill

            StatusBarUiMover { id: mover; isTopMargin: true }
            Panel {
                id: card

                objectName: "TourCard"
                // Beside the control, on the side with more room. When neither has enough, as on a tall panel
                // of a squarer screen, at the top or the bottom, whichever hides less of the control.
                readonly property real above: ring.y - room.y - height - Theme.margin
                readonly property real below: ring.y + ring.height - room.y + Theme.margin
                readonly property real lowest: room.height - height - Theme.margin
                readonly property bool fits: above > 0 || below <= lowest
                readonly property bool highHidesLess: Theme.gap - above < below - lowest

                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(Theme.gap, fits ? (above > lowest - below && above > 0 ? above : Math.min(below, lowest))
                                            : (highHidesLess ? Theme.gap : lowest))
                width: Math.min(room.width - 2 * Theme.margin, 1320)
                height: explanation.y + explanation.height + 2 * Theme.margin + next.height - Theme.gap / 2
                radius: 1.5 * Theme.radius
                border.color: Theme.divider
                border.width: Theme.hairline

                Caption {
                    id: step

                    x: Theme.margin
                    height: close.height
                    color: Theme.accent
                    fontSize: Theme.smallSize
                    fontWeight: Font.Medium
                }
                IconButton {
                    id: close

                    objectName: "CloseTour"
                    dock: Node.TopRight
                    sizeDelta: "170,160"
                    icon: "close"
                    iconSize: 66
                    color: Theme.mutedText
                    onClicked: controller.OnCloseClick()
                }
                Caption {
                    id: explanation

                    x: Theme.margin
                    y: close.height - 16
                    width: card.width - 2 * x
                    lineHeight: 1.15
                }
                Row {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.margin
                    spacing: Theme.gap

                    IconButton {
                        id: previous

                        objectName: "PreviousSlide"
                        height: next.height
                        icon: "back"
                        iconSize: 78
                        color: Theme.accent
                        fill: Theme.accentWash
                        onClicked: controller.OnPrevClick()
                    }
                    ActionButton {
                        id: next

                        objectName: "NextSlide"
                        width: 420
                        height: 150
                        key: "Next"
                        onClicked: controller.OnNextClick()
                    }
                }
            }
        }
    }
}

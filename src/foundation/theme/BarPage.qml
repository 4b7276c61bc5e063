import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A screen with a top bar. Its children fill the safe area below the bar; "overlay" covers everything.
Page {
    id: page

    default property alias content: body.data
    property alias overlay: cover.data
    property alias bar: bar
    // The key of the title, and the buttons at the bar's right end.
    property alias titleKey: bar.titleKey
    property alias actions: bar.actions

    signal back

    data: [
        StatusBarSimpleImposer {},
        Panel {
            dock: Node.Top
            radius: 0

            StatusBarUiMover { isHeight: true }
        },
        Node {
            dock: Node.Fill

            StatusBarUiMover { isTopMargin: true }

            Node {
                dock: Node.Fill
                offsetMax: Qt.point(0, -Theme.barHeight)

                Node {
                    id: body

                    dock: Node.Fill

                    SafeAreaMover {}
                }
            }
            TopBar {
                id: bar

                onClicked: page.back()

                SafeAreaMover { rectTransform: bar.inner }
            }
        },
        Node {
            id: cover

            dock: Node.Fill
        }
    ]
}

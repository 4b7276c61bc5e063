import QtQuick
import Valmora.Engine
import Valmora.Foundation

// The side menu, last among a screen's children. Either the screen's own clips move "openness", or it calls
// panel.OnMenuButtonClick() and answers "dismissed" with panel.MenuHiding().
Node {
    id: menu

    property real openness: 0
    property alias currentScene: panel.currentScene
    readonly property MenuPanel panel: panel

    signal dismissed

    dock: Node.Fill

    MenuPanel {
        id: panel

        buttonCancel: cancel
        menuItems: items
        autoDetectLoadController: warning.controller
    }
    Animator {
        Clip {
            name: "MenuShowing"
            duration: Theme.slide
            Curve { target: menu; property: "openness"; values: [0, 1]; fromCurrent: true }
        }
        Clip {
            name: "MenuHiding"
            duration: Theme.slide
            Curve { target: menu; property: "openness"; values: [1, 0]; fromCurrent: true }
        }
    }

    Button {
        dock: Node.Fill
        active: menu.openness > 0
        onClicked: menu.dismissed()

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: menu.openness
        }
        Button {
            x: (menu.openness - 1) * width
            width: 1080 + items.x
            height: menu.height

            Panel {
                dock: Node.Fill
                radius: 0
            }
            Node {
                dock: Node.Fill

                StatusBarUiMover { isTopMargin: true }

                IconButton {
                    id: cancel

                    objectName: "CloseMenu"
                    dock: Node.TopLeft
                    sizeDelta: "270,270"
                    icon: "close"
                    onClicked: menu.dismissed()
                }
                Caption {
                    x: cancel.x + cancel.width - Theme.gap
                    height: cancel.height
                    key: "AppName"
                    fontSize: Theme.titleSize
                    fontWeight: Font.Medium
                }
                Node {
                    id: items

                    dock: Node.Fill
                    offsetMax: "0,-270"

                    Rectangle {
                        width: items.width
                        height: Theme.hairline
                        color: Theme.divider
                    }
                    Column {
                        x: 27
                        y: Theme.gap
                        width: items.width - x

                        ListRow { objectName: "MenuHome"; key: "MainPage"; icon: "home"; divider: false; onClicked: panel.GoToFirstScreen() }
                        ListRow { objectName: "MenuCamera"; key: "Autodetect"; icon: "camera"; divider: false; onClicked: panel.GoToAutoDetectScreen() }
                        ListRow { objectName: "MenuSettings"; key: "Settings"; icon: "settings"; divider: false; onClicked: panel.GoToSettingsScreen() }
                        ListRow { objectName: "MenuInfo"; key: "InfoPage"; icon: "info"; divider: false; onClicked: panel.GoToAppInfoScreen() }
                    }
                }
            }
        }
    }
    CameraWarning { id: warning }
}

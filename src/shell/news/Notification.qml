import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A row of the news list. It is cheap to make: its look exists only while it is in view.
Node {
    id: row

    width: parent.width
    height: 380

    NotificationItemController {
        id: news

        contentPanel: panel
        selectButton: selection
        selectToggle: selection
    }
    ViewWatcher { id: watcher }
    Node {
        id: panel

        dock: Node.Fill
        offsetMin: "80,20"
        offsetMax: "-60,-20"
    }
    AbstractToggle {
        id: selection

        active: false
        onValueChanged: news.OnToogleChanged()
    }
    Loader {
        active: watcher.inView

        sourceComponent: Item {
            width: row.width
            height: row.height

            Column {
                x: panel.x
                anchors.verticalCenter: parent.verticalCenter
                width: panel.width
                spacing: 14

                Caption { text: news.dateText; color: Theme.mutedText; fontSize: 40 }
                Caption { width: panel.width; text: news.titleText; fontWeight: Font.Medium; maximumLineCount: 1 }
                // The body's first two lines, as high as two lines of its type are.
                Item {
                    objectName: "Preview " + news.titleText
                    width: panel.width
                    height: Math.min(body.height, twoLines.height)
                    clip: true

                    Paragraphs {
                        id: body

                        text: news.contentText.slice(0, 1000)
                        color: Theme.mutedText
                        fontSize: Theme.smallSize
                        lineHeight: 1.1
                    }
                    Paragraphs {
                        id: twoLines

                        visible: false
                        text: "M\nM"
                        fontSize: body.fontSize
                        lineHeight: body.lineHeight
                    }
                }
            }
            Button {
                objectName: "Open " + news.titleText
                dock: Node.Fill
                onClicked: news.OnNotificationClick()

                Rectangle { anchors.fill: parent; color: Theme.pressed; visible: parent.pressed }
            }
            CheckBox {
                objectName: "Select " + news.titleText
                width: panel.x
                height: row.height
                active: selection.active
                isOn: selection.isOn
                onValueChanged: selection.SetOn(isOn)
            }
        }
    }
}

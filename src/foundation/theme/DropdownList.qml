import QtQuick
import Valmora.Engine
import Valmora.Foundation

// Its options unfold below it, over the siblings that follow.
AbstractDropdown {
    id: dropdown

    property bool open: false
    readonly property int optionHeight: 120

    implicitWidth: 600
    implicitHeight: 140
    z: open ? 1 : 0

    Button {
        dock: Node.Fill
        onClicked: dropdown.open = !dropdown.open

        Panel {
            dock: Node.Fill
            radius: Theme.radius / 2
            border.color: Theme.divider
            border.width: Theme.hairline
        }
        Caption {
            dock: Node.Fill
            offsetMin: Qt.point(Theme.gap, 0)
            offsetMax: "-130,0"
            text: dropdown.options[dropdown.value] ?? ""
            shrink: true
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: dropdown.open ? "chevron_up" : "chevron_down"
        }
    }
    Panel {
        y: dropdown.height + 8
        width: dropdown.width
        height: Math.min(dropdown.options.length, 7.5) * dropdown.optionHeight
        radius: Theme.radius / 2
        border.color: Theme.divider
        border.width: Theme.hairline
        active: dropdown.open

        ListView {
            anchors.fill: parent
            clip: true
            model: dropdown.open ? dropdown.options : []

            delegate: ListRow {
                required property int index
                required property string modelData

                objectName: "Option " + modelData
                width: dropdown.width
                height: dropdown.optionHeight
                divider: false
                caption.text: modelData
                caption.color: index === dropdown.value ? Theme.accent : Theme.text
                onClicked: {
                    dropdown.SetValue(index);
                    dropdown.open = false;
                }
            }
        }
    }
}

import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// A step's explanation, with its buttons in a row below.
Panel {
    id: card

    default property alias buttons: row.data
    property alias key: message.key
    property alias icon: image.name

    sizeDelta: Qt.point(1280, row.y + row.height + Theme.gap + 8)
    border.color: Theme.divider
    border.width: Theme.hairline

    data: [
        Icon {
            id: image

            x: 1.5 * Theme.gap
            y: x
            color: Theme.accent
        },
        Caption {
            id: message

            x: image.x + image.width + Theme.gap
            y: image.y
            width: card.width - x - image.x
            fontSize: 48
            lineHeight: 1.05
        },
        Row {
            id: row

            x: card.width - width - image.x
            y: message.y + message.height + Theme.gap
            spacing: Theme.gap / 2
        }
    ]
}

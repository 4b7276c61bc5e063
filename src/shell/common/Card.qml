import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A group of rows, or of padded texts, on one surface.
Panel {
    id: card

    default property alias rows: column.data
    property alias spacing: column.spacing
    property real padding: 0

    width: parent.width
    height: column.height + 2 * padding

    data: Column {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * x
    }
}

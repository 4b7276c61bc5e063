import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A scrolling column of readable width.
ScrollView {
    id: sheet

    default property alias blocks: column.data
    property alias spacing: column.spacing

    dock: Node.Fill
    contentHeight: column.height + 2 * column.y

    content: Column {
        id: column

        x: (sheet.width - width) / 2
        y: 1.5 * Theme.gap
        width: Math.min(sheet.width - 2 * y, Theme.columnWidth)
        spacing: y
    }
}

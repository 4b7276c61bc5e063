import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A quiet remark below a card.
Caption {
    x: Theme.margin
    width: parent.width - 2 * x
    color: Theme.mutedText
    fontSize: Theme.smallSize
    lineHeight: 1.15
}

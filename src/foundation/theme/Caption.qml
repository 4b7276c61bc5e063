import QtQuick
import Valmora.Engine
import Valmora.Foundation

// A label in the theme's type. With a key it shows that fixed text.
Label {
    property alias key: initialiser.stringResource

    color: Theme.text
    linkColor: Theme.accent
    fontSize: Theme.bodySize

    InitStringValue { id: initialiser }
}

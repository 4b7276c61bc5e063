import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A row that leads to another screen; "value" is the choice made there.
ListRow {
    property alias value: value

    trailing: [
        Caption {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.mutedText
            fontSize: Theme.smallSize
            wrap: false
        },
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            name: "chevron_right"
            color: Theme.disabled
        }
    ]
}

import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

// A row whose whole width flips its switch.
ListRow {
    readonly property AbstractToggle toggle: toggle

    trailing: Switch { id: toggle }
    onClicked: toggle.SetOn(!toggle.isOn)
}

import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.AllSigns

// One of four tabs; its type is also its place in the row.
Button {
    id: tab

    property int type
    property alias icon: icon.name
    property AllSignsScene screen

    anchorMin: Qt.point((type - 1) / 4, 0)
    anchorMax: Qt.point(type / 4, 1)
    onClicked: screen.OnSignTypeButtonClick(button)
    onPointerDown: button.OnPointerDown()
    onPointerUp: button.OnPointerUp()
    onPointerExit: button.OnPointerExit()

    SignTypeButton {
        id: button

        signType: tab.type
        textEl: caption
        selectedBorder: line
        defaultColor: Theme.text
        pressedColor: Theme.accent
        notAvailableColor: Theme.disabled
        dynamicSelectedColor: Theme.disabled
    }
    Grid {
        anchors.centerIn: parent
        columns: Viewport.landscape ? 2 : 1
        spacing: Viewport.landscape ? Theme.gap : 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Icon { id: icon; width: 80; height: 80; color: caption.color }
        Caption { id: caption; key: tab.objectName; color: Theme.disabled; fontSize: Theme.smallSize + 2; wrap: false }
    }
    RawImage { id: line; objectName: "SelectedBorder"; dock: Node.Bottom; sizeDelta: "-60,12"; active: false }
}

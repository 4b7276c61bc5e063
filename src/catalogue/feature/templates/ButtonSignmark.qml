import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Feature

// One feature in the row of marks.
Button {
    width: 130
    height: 150
    onClicked: mark.OnSignButtonClick()

    SignMarkController { id: mark; roundRawImage: round }
    InitColorBySignType { images: [dot]; isInitBySignType: true }

    Panel {
        id: round

        objectName: "Round"
        dock: Node.Center
        sizeDelta: "80,80"
        radius: width / 2
        color: mark.isSelected ? dot.color : "#26ffffff"

        RawImage {
            id: dot

            sizeDelta: "32,32"
            drawing: "Image/Sign/Dot"
        }
        RawImage {
            sizeDelta: "44,44"
            active: mark.isSelected
            drawing: "Image/Sign/Dot"
            color: "white"
        }
    }
}

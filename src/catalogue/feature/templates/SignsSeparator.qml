import QtQuick
import Valmora.Engine
import Valmora.Foundation

// Stands between the marks of the front and those of the back.
Node {
    width: 80
    height: 150

    Icon { name: "flip"; sizeDelta: "56,56"; color: "#b0ffffff" }
}

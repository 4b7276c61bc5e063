import QtQuick
import Valmora.Engine

// Shows its children inside a circle.
Node {
    required property real fullSize
    // Enough for the largest size, at the zoom of the feature screen.
    readonly property int pixels: Math.ceil(fullSize * 2.75 * Viewport.scale)

    layer.enabled: true
    layer.smooth: true
    layer.textureSize: Qt.size(pixels, pixels)
    layer.effect: ShaderEffect { fragmentShader: "qrc:/shaders/round_window.frag.qsb" }
}

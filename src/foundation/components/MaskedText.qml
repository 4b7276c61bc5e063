import QtQuick

// Cuts a graphic out by a mask that spans its whole rectangle, whatever glyphs it is made of:
//   Label { layer.enabled: true; layer.effect: MaskedText { mask: anImage } }
ShaderEffect {
    property Item mask

    fragmentShader: "qrc:/shaders/masked_text.frag.qsb"
}

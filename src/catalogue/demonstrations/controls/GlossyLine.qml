import QtQuick
import Valmora.Engine

// A picture that shows only under a movable highlight.
RawImage {
    material.shader: "glossy_line.frag"
    material.floatNames: ["_AlphaX", "_AlphaY"]
}

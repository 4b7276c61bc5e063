import QtQuick
import Valmora.Engine

// A picture that shows only through a thread's windows.
RawImage {
    material.shader: "thread_figures.frag"
    material.floatNames: ["_MaskX", "_MaskY"]
}

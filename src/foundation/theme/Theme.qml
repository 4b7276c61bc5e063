pragma Singleton
import QtQuick
import Valmora.Engine
import Valmora.Foundation

// Colours, type sizes and spacing, for day and night. Measures are layout units.
QtObject {
    readonly property bool night: Appearance.night

    readonly property color background: night ? "#0e242e" : "#f1f4f6"
    readonly property color surface: night ? "#173542" : "#ffffff"
    readonly property color divider: night ? "#2b4a58" : "#dde4e8"
    readonly property color pressed: night ? "#22ffffff" : "#14173542"
    readonly property color scrim: "#a606141a"

    readonly property color text: night ? "#f2f7f8" : "#14303c"
    readonly property color mutedText: night ? "#a3bac4" : "#586f7b"
    readonly property color disabled: night ? "#55707c" : "#aebbc2"

    readonly property color accent: night ? "#62d2cc" : "#0b6f7f"
    readonly property color accentText: night ? "#08222b" : "#ffffff"
    readonly property color accentWash: night ? "#1f4c58" : "#dff0f2"
    readonly property color success: night ? "#68c691" : "#1c8a4c"
    readonly property color warning: night ? "#f2b45a" : "#b86a0c"
    readonly property color danger: night ? "#ff8f85" : "#c0392b"

    // The bank's own colours: the same by day and night, for the boot, main and camera screens.
    readonly property color brand: "#173542"
    readonly property color brandDeep: "#0b1f28"
    readonly property color brandAccent: "#62d2cc"
    readonly property color gold: "#dfbb6b"

    readonly property int smallSize: 46
    readonly property int bodySize: 56
    readonly property int titleSize: 70
    readonly property int displaySize: 120

    readonly property int margin: 64
    readonly property int gap: 32
    readonly property int radius: 44
    readonly property int hairline: 3
    readonly property int iconSize: 88
    readonly property int buttonHeight: 170
    readonly property int rowHeight: 200
    readonly property int barHeight: Viewport.landscape ? 180 : 270
    // Text wider than this is hard to read.
    readonly property int columnWidth: 1800

    readonly property int quick: 120
    readonly property int slide: 260
}

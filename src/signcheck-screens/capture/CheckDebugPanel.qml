import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.SignCheck

// The note selector, the scans of the test photos, and all that the analysis measured.
Node {
    id: panel

    required property MiniCam capture
    required property SignChecker checker
    readonly property SignCheckResultRowsController rows: rows
    property alias selector: selector
    property alias reset: reset
    property alias scanned: scanned
    property alias debugText: debugText
    property alias resultText: resultText
    property alias verdictPanel: verdictPanel
    property alias verdictText: verdictText
    property alias photo1: photo1
    property alias photo2: photo2
    property alias spark1: spark1
    property alias spark2: spark2

    component Command: ActionButton { width: 330; height: 120; caption.fontSize: Theme.smallSize }
    component Reading: Label { width: parent.width; color: "white"; fontSize: 30 }
    component Thumbnail: RawImage { width: 240; height: 180; active: false }
    component Point: RawImage {
        property alias text: name.text

        objectName: "Row " + text
        width: 250
        height: 60
        color: "silver"

        Label { id: name; anchors.centerIn: parent; fontSize: 36 }
    }

    dock: Node.Fill
    active: false

    SignCheckResultRowsController {
        id: rows

        atomRow: atom
        bwRow: colour
        patternRow: pattern
        macroRow: micro
        sparkRow: spark
    }
    Panel {
        x: Theme.gap
        y: 170
        width: Math.min(1700, panel.width - 420)
        height: column.height + 2 * Theme.gap
        color: "#e60b1f28"

        Column {
            id: column

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap / 2

            Row {
                z: 1
                spacing: Theme.gap / 2

                DropdownList { id: selector; objectName: "Selector"; width: 400; height: 120; options: ["5000", "2000", "1000"] }
                Command { objectName: "Scan1"; caption.text: "Scan 1"; onClicked: panel.capture.ScanDebugImageInFrontPosition() }
                Command { objectName: "Scan2"; caption.text: "Scan 2"; onClicked: panel.capture.ScanDebugImageInSecondPosition() }
                Command { id: reset; objectName: "Reset"; caption.text: "Reset"; onClicked: panel.capture.ResetButtonClick() }
            }
            Row {
                spacing: Theme.gap / 2

                Point { id: atom; text: "Atom" }
                Point { id: colour; text: "B&W" }
                Point { id: pattern; text: "Pattern" }
                Point { id: micro; text: "Macro" }
                Point { id: spark; text: "Spark" }
            }
            Reading { id: resultText }
            Reading { id: debugText }
            Row {
                spacing: Theme.gap / 2

                Thumbnail { id: scanned }
                Thumbnail { id: photo1 }
                Thumbnail { id: photo2 }
                Thumbnail { id: spark1 }
                Thumbnail { id: spark2 }
            }
        }
    }
    Panel {
        id: verdictPanel

        objectName: "DebugVerdict"
        dock: Node.BottomCenter
        anchoredPosition: Qt.point(0, Theme.gap)
        sizeDelta: "1400,184"
        color: Theme.brandDeep
        active: false

        Label {
            id: verdictText

            x: Theme.margin
            height: parent.height
            fontSize: Theme.titleSize
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: Theme.gap
            spacing: Theme.gap / 2

            Command { objectName: "Right"; key: "Yes"; onClicked: panel.checker.OnResultPanelRightClick() }
            Command { objectName: "NotRight"; key: "No"; onClicked: panel.checker.OnResultPanelNotRightClick() }
        }
    }
}

import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Recognition

BarPage {
    bar.title.text: "Batch recognition"
    onBack: wayBack.GoBack()

    GoBackScript { id: wayBack }
    BnkCheckerDebug {
        id: tool

        directoryInput: folder
        nominalDropdown: note
        sideDropdown: side
        progressSlider: progress
        progressText: progressText
        resultText: result
        startButton: start
        stopButton: stop
    }
    Column {
        id: form

        x: Theme.margin
        y: Theme.margin
        z: 1
        width: (Viewport.landscape ? parent.width / 2 : parent.width) - 2 * x
        spacing: Theme.gap

        Caption { text: "Folder of photos"; color: Theme.mutedText; fontSize: Theme.smallSize }
        TextField { id: folder; objectName: "Folder"; width: form.width }
        Row {
            z: 1
            spacing: Theme.gap

            DropdownList {
                id: note

                objectName: "Note"
                width: (form.width - Theme.gap) / 2
                options: ["5000", "2000", "1000", "500_1997", "500_2010", "200", "100", "50", "10", "5", "5000_2023"]
            }
            DropdownList { id: side; objectName: "Side"; width: note.width; options: ["Front", "Back"] }
        }
        ActionButton {
            id: start

            objectName: "Start"
            width: form.width
            caption.text: "Start"
            onClicked: tool.OnStartClick()
        }
        ActionButton {
            id: stop

            objectName: "Stop"
            width: form.width
            active: false
            kind: ActionButton.Secondary
            caption.text: "Stop"
            onClicked: tool.OnStopClick()
        }
        SeekSlider { id: progress; width: form.width; enabled: false }
        Caption { id: progressText; width: form.width; alignment: Qt.AlignHCenter }
    }
    ScrollView {
        x: Viewport.landscape ? parent.width / 2 : Theme.margin
        y: Viewport.landscape ? form.y : form.y + form.height + Theme.margin
        width: form.width
        height: parent.height - y

        Caption { id: result; objectName: "Result"; width: parent.width; lineHeight: 1.15 }
    }
}

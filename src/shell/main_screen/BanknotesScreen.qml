import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    id: page

    readonly property var notes: [["5000", "2023"], ["2000", "2017"], ["1000", "2025"], ["500", "2010"],
        ["200", "2017"], ["100", "2022"], ["50", "2004"], ["10", "2004"], ["5", "1997"]]

    bar.title.text: Appearance.russian ? "Банкноты" : "Banknotes"
    onBack: controller.OnBackClick()

    BanknotesScreenController { id: controller }
    Sheet {
        Card {
            Repeater {
                model: page.notes

                LinkRow {
                    id: row

                    required property int index
                    required property var modelData

                    objectName: "Note " + modelData[0]
                    implicitHeight: 240
                    divider: index < page.notes.length - 1
                    caption.x: picture.x + picture.width + 52
                    caption.text: modelData[0] + (Appearance.russian ? " рублей" : " rubles")
                    value.text: modelData[1]
                    onClicked: note.GoToSignsSceneOnClick()

                    GoToSignsSceneFromBanknotes {
                        id: note

                        nominal: row.modelData[0]
                        modificaion: row.modelData[1]
                    }
                    RawImage {
                        id: picture

                        x: 1.5 * Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: 400
                        height: 174

                        InitNoteThumbnail { note: note; shownWidth: 2 * picture.width }
                    }
                }
            }
        }
    }
}

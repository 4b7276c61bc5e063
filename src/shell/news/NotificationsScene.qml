import QtQuick
import Valmora.Engine
import Valmora.Foundation
import Valmora.Shell

BarPage {
    titleKey: "News"
    onBack: controller.OnBackClick()
    actions: [
        HeaderButton {
            id: edit

            objectName: "Edit"
            icon: "edit"
            caption.text: Appearance.russian ? "Изменить" : "Edit"
            onClicked: controller.OnEditClick()
        },
        HeaderButton {
            id: cancel

            objectName: "CancelEdit"
            icon: "close"
            caption.key: "Cancel"
            onClicked: controller.OnCancelEditClick()
        },
        HeaderButton {
            id: remove

            objectName: "Delete"
            icon: "trash"
            color: Theme.danger
            caption.text: Appearance.russian ? "Удалить" : "Delete"
            onClicked: controller.OnDeleteClick()
        }
    ]
    overlay: Dialog {
        id: warning

        objectName: "DeleteWarning"
        icon: "trash"
        key: "DeleteNewsWarningText"
        acceptKey: "Yes"
        rejectKey: "No"
        onAccepted: controller.OnDeleteOkClick()
        onRejected: controller.OnDeleteCancelClick()
    }

    NotificationHistorySceneController {
        id: controller

        notificationsListPanel: list
        editButton: edit
        cancelEditButton: cancel
        deleteButton: remove
        deleteWarning: warning
    }
    Sheet {
        Card {
            Node {
                id: list

                objectName: "List"
                width: parent.width

                LayoutGroup {}
            }
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: list.children.length === 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 220
            name: "bell"
            color: Theme.disabled
        }
        Caption {
            text: Appearance.russian ? "Новостей пока нет" : "No news yet"
            color: Theme.mutedText
            wrap: false
        }
    }
}

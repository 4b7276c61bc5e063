import QtQuick
import Valmora.Engine
import Valmora.Host

Node {
    id: overlay

    readonly property color ink: system.whiteText ? "#ffffff" : "#1b2b33"

    dock: Node.Fill

    SystemUi {
        id: system

        onVibrated: buzz.restart()
        onNoticed: text => {
            noticeText.text = text;
            showNotice.restart();
        }
    }

    Item {
        width: overlay.width
        height: system.barHeight
        visible: system.statusBarVisible

        Label {
            x: 56
            height: parent.height
            text: system.time
            color: overlay.ink
            fontSize: 44
            fontWeight: Font.Medium
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 56
            height: parent.height
            text: system.banner
            color: overlay.ink
            fontSize: 40
        }
    }

    Rectangle {
        x: !Viewport.landscape ? (overlay.width - width) / 2 : system.cutOutOnTheRight ? overlay.width - width - 25 : 25
        y: Viewport.landscape ? (overlay.height - height) / 2 : 25
        width: 80
        height: 80
        radius: 40
        color: "black"
        visible: system.cutOut
    }

    Rectangle {
        id: vibration

        anchors.fill: parent
        color: "transparent"
        border.color: "#f2c40f"
        border.width: 14
        opacity: 0

        NumberAnimation on opacity {
            id: buzz

            running: false
            from: 0.9
            to: 0
            duration: 300
        }
    }

    Rectangle {
        id: notice

        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.height * 0.78 - height / 2
        width: noticeText.width + 120
        height: noticeText.height + 70
        radius: 48
        color: "#e6202a30"
        opacity: 0

        Label {
            id: noticeText

            anchors.centerIn: parent
            width: 1100
            alignment: Qt.AlignCenter
            color: "white"
            fontSize: 48
        }
        SequentialAnimation on opacity {
            id: showNotice

            running: false

            NumberAnimation { to: 1; duration: 150 }
            PauseAnimation { duration: 3500 }
            NumberAnimation { to: 0; duration: 400 }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#b0000000"
        visible: system.paused

        Row {
            anchors.centerIn: parent
            spacing: 60

            Rectangle { width: 70; height: 240; radius: 20 }
            Rectangle { width: 70; height: 240; radius: 20 }
        }
    }
}

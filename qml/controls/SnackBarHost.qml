import QtQuick
import Veltora

// Shows Snackbar's current text as a floating bar near the bottom of the window, one at a
// time, each for the standard display time. Placed once, above the page stack; it also
// carries the shop page opener's failures to the snack bar.
Item {
    id: host

    Connections {
        target: OrderPage

        function onOpenFailed(message) {
            Snackbar.show(message);
        }
    }

    Timer {
        interval: Snackbar.duration
        running: Snackbar.text !== ""
        onTriggered: Snackbar.dismiss()
    }

    Rectangle {
        id: bar

        objectName: "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(672, host.width - 32)
        height: message.implicitHeight + 28
        radius: 8
        color: Theme.ink
        visible: opacity > 0
        opacity: Snackbar.text !== "" ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }

        Text {
            id: message

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: Snackbar.text
            color: "white"
            wrapMode: Text.Wrap
            font.family: Theme.bodyFamily
            font.pixelSize: 14
        }
    }
}

import QtQuick
import Veltora

// Shows the snack bar's current text as a floating bar near the bottom of the window, one at
// a time, each for the standard display time. Placed once, above the page stack.
Item {
    id: host

    required property Snackbar snackbar
    // A bar of the page along the bottom edge (a navigation bar), which the snack bar floats above.
    property real bottomBarHeight: 0

    Timer {
        interval: host.snackbar.duration
        running: host.snackbar.text !== ""
        onTriggered: host.snackbar.dismiss()
    }

    Rectangle {
        id: bar

        objectName: "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + host.bottomBarHeight
        width: Math.min(672, host.width - 32)
        height: message.implicitHeight + 28
        radius: 8
        color: Theme.ink
        visible: opacity > 0
        opacity: host.snackbar.text !== "" ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }

        BodyText {
            id: message

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: host.snackbar.text
            color: Theme.textOnColor
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
        }
    }
}

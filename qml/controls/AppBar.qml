import QtQuick
import Veltora

// The white bar at the top of a narrow page: the title item at the start, `actions` at the
// end, a one-pixel faint line along the bottom and no shadow.
Rectangle {
    id: bar

    default property alias title: titleSlot.data
    property alias actions: actionRow.data

    implicitHeight: Math.max(64, titleSlot.height + 16, actionRow.height + 16)
    color: Theme.surface

    Item {
        id: titleSlot

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.faintLine
    }
}

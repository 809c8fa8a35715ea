import QtQuick
import Veltora

// The mark that tells a cell's or an option's look besides its colour: "check", "close" or
// "dot" (answered or chosen in an exam), as the look names it; nothing for none.
Item {
    id: mark

    property string name
    property color color
    property real size: 16

    implicitWidth: Math.round(size * TextSize.scale)
    implicitHeight: implicitWidth
    visible: name !== ""
    Accessible.ignored: true

    AppIcon {
        anchors.centerIn: parent
        visible: mark.name !== "dot"
        name: mark.name
        size: mark.size
        color: mark.color
    }

    Rectangle {
        anchors.centerIn: parent
        visible: mark.name === "dot"
        width: Math.round(parent.width / 2)
        height: width
        radius: width / 2
        color: mark.color
    }
}

import QtQuick
import Veltora

// A fully rounded badge: `label` in small bold `color` text on `background`.
Item {
    id: pill

    property string label
    property color color: Theme.deepRed
    property color background: Theme.redTint

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.background
    }

    Text {
        id: text

        anchors.centerIn: parent
        text: pill.label
        color: pill.color
        font.family: Theme.bodyFamily
        font.pixelSize: 12
        font.weight: Font.Bold
    }
}

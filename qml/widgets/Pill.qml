import QtQuick
import Veltora

// A fully rounded badge: `label` in small bold `color` text on `background`, heard as one
// text.
Item {
    id: pill

    property string label
    property color color: Theme.deepRed
    property color background: Theme.redTint

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.background
    }

    CaptionText {
        id: text

        anchors.centerIn: parent
        text: pill.label
        color: pill.color
        weight: Font.Bold
        Accessible.ignored: true
    }
}

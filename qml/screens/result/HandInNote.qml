import QtQuick
import QtQuick.Layouts
import Veltora

// A line above the score on how the test was handed in ("De tijd was om: ..."); hidden while
// there is nothing to say.
Rectangle {
    id: note

    property string text
    readonly property var colors: Tones.of(Tones.Warning)

    objectName: "handInNote"
    visible: text !== ""
    implicitHeight: row.implicitHeight + 20
    radius: 12
    color: colors.fill
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 10
        anchors.leftMargin: 14
        spacing: 10

        AppIcon {
            name: "timer"
            size: 20
            color: note.colors.text
        }

        BodyText {
            Layout.fillWidth: true
            text: note.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            Accessible.ignored: true
        }
    }
}

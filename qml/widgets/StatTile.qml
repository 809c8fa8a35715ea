import QtQuick
import QtQuick.Layouts
import Veltora

// A figure tile: `value` large in `color` over a small muted `label`, on white with a thin
// grey border. Heard as one text, "label: value" unless given a name.
Item {
    id: tile

    property string label
    property string value
    property color color: Theme.ink

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 28
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Rectangle {
        anchors.fill: parent
        radius: 14
        border.color: Theme.line
        border.width: 1
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 4

        DisplayText {
            objectName: "value"
            Layout.fillWidth: true
            text: tile.value
            color: tile.color
            size: 24
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        CaptionText {
            Layout.fillWidth: true
            text: tile.label
            color: Theme.textMuted
            wrapMode: Text.Wrap
            weight: Font.DemiBold
            Accessible.ignored: true
        }
    }
}

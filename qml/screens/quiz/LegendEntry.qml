import QtQuick
import Veltora

// One entry of the question grid's legend: a swatch of a cell's colour (or the icon of a cell's
// mark) and what it means.
Row {
    required property var modelData

    spacing: 6

    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.modelData.icon !== ""
        name: parent.modelData.icon
        filled: true
        size: 14
        color: Theme.deepRed
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.modelData.icon === ""
        width: 12
        height: 12
        radius: 6
        color: parent.modelData.color
        border.color: Theme.line
        border.width: 1
    }

    CaptionText {
        text: parent.modelData.text
        color: Theme.textSecondary
    }
}

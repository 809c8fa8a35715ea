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
        size: Math.round(14 * TextSize.scale)
        color: Theme.deepRed
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: parent.modelData.icon === ""
        width: Math.round(12 * TextSize.scale)
        height: width
        radius: width / 2
        color: parent.modelData.color
        border.color: Theme.line
        border.width: 1
    }

    CaptionText {
        text: parent.modelData.text
        color: Theme.textSecondary
    }
}

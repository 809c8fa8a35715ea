import QtQuick
import Veltora

// One entry of the question grid's legend: a swatch of a cell's colour and what it means.
Row {
    required property var modelData

    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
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

import QtQuick
import Veltora

// One entry of the question grid's legend: a small cell in the look's colours, with its mark,
// and what it means.
Row {
    required property var modelData

    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(16 * TextSize.scale)
        height: width
        radius: 4
        color: parent.modelData.colors.fill
        border.color: parent.modelData.colors.line
        border.width: Math.min(parent.modelData.colors.lineWidth, 2)

        LookMark {
            anchors.centerIn: parent
            name: parent.parent.modelData.colors.mark
            color: parent.parent.modelData.colors.markColor
            size: 12
        }
    }

    CaptionText {
        text: parent.modelData.text
        color: Theme.textSecondary
    }
}

import QtQuick
import Veltora

// One entry of the question grid's legend: a small cell in the look's colours with its mark (or
// the icon of a cell's bookmark), and what it means.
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

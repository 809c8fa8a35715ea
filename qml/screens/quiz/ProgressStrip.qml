import QtQuick
import QtQuick.Layouts
import Veltora

// "Vraag n / m" with the answered count, above a thin bar filled to the answered share.
ColumnLayout {
    id: strip

    property string positionText
    property string answeredText
    property real progress

    spacing: 8

    RowLayout {
        Layout.fillWidth: true

        Text {
            objectName: "positionText"
            Layout.fillWidth: true
            text: strip.positionText
            color: Theme.ink
            font.family: Theme.bodyFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }

        Text {
            text: strip.answeredText
            color: Theme.textMuted
            font.family: Theme.bodyFamily
            font.pixelSize: 13
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 6
        radius: 3
        color: Theme.faintLine

        Rectangle {
            objectName: "progressFill"
            width: parent.width * strip.progress
            height: parent.height
            radius: 3
            color: Theme.brandRed
        }
    }
}

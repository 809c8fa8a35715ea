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

        BodyText {
            objectName: "positionText"
            Layout.fillWidth: true
            text: strip.positionText
            weight: Font.Bold
        }

        DetailText {
            text: strip.answeredText
            color: Theme.textMuted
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

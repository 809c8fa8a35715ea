import QtQuick
import QtQuick.Layouts
import Veltora

// The demo notice: what the demo lacks and where to order the real thing.
Rectangle {
    id: banner

    property string notice
    property string orderLabel

    implicitHeight: row.implicitHeight + 2 * row.anchors.margins
    radius: 16
    color: Theme.redTint
    border.color: Theme.paleRed
    border.width: 1

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: "info"
            color: Theme.deepRed
            size: 22
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            BodyText {
                Layout.fillWidth: true
                text: banner.notice
                lineHeight: 1.3
                wrapMode: Text.Wrap
            }

            OrderButton {
                label: banner.orderLabel
                filled: true
            }
        }
    }
}

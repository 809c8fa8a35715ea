import QtQuick
import QtQuick.Layouts
import Veltora

// A failed first load: a cloud-off icon, the message and a retry button, centred in the
// space it is given.
Item {
    id: view

    property string message

    signal retry

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(view.width - 48, 420)
        spacing: 16

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 48
            color: Theme.textMuted
        }

        LeadText {
            objectName: "message"
            Layout.fillWidth: true
            text: view.message
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        OutlinedButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: CommonTexts.tryAgain
            iconName: "refresh"
            onClicked: view.retry()
        }
    }
}

import QtQuick
import Veltora

// A failure message in the login form.
Rectangle {
    id: box

    property string message

    implicitHeight: label.implicitHeight + 24
    radius: 12
    color: Theme.lightErrorRed
    border.color: Theme.paleErrorRed
    border.width: 1

    // Made only with a message: the form carries its boxes hidden, and an empty text still
    // loads its face to measure itself.
    Loader {
        id: label

        anchors.fill: parent
        anchors.margins: 12
        active: box.message !== ""

        sourceComponent: BodyText {
            objectName: "errorMessage"
            text: box.message
            color: Theme.errorRed
            weight: Font.Medium
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Veltora

// A white card with rounded corners, a thin grey border and a soft shadow, holding its one
// child within `padding`.
T.Control {
    id: card

    default property alias content: card.contentItem

    padding: 20
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: 18
            color: Qt.rgba(0.08, 0.09, 0.16, 0.04)
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: 17
            color: Qt.rgba(0.08, 0.09, 0.16, 0.04)
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "white"
            border.color: Theme.line
            border.width: 1
        }
    }
}

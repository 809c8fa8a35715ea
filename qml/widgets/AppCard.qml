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
        id: frame

        // The shadow shows only along the bottom edge, so only that strip is drawn: the
        // software renderer would otherwise blend two card-sized translucent layers under the
        // card on every frame.
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -3
            height: Math.min(frame.height, 20) + 3
            clip: true

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: frame.height
                radius: 18
                color: Theme.cardShadow
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                height: frame.height
                radius: 17
                color: Theme.cardShadow
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
            border.color: Theme.line
            border.width: 1
        }
    }
}

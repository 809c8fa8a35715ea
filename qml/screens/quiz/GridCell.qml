import QtQuick
import QtQuick.Templates as T
import Veltora

// One numbered square of the question overview, in the colours its model row gives.
T.AbstractButton {
    id: cell

    required property int index
    required property int number
    required property var colors
    required property string accessibleName
    required property bool marked

    implicitWidth: Math.round(40 * TextSize.scale)
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        radius: 8
        color: cell.colors.fill
        border.color: cell.colors.line
        border.width: cell.colors.lineWidth

        // On a badge of the surface across the corner, clear of the number however long.
        Rectangle {
            objectName: "cellLookMark"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            visible: cell.colors.mark !== ""
            width: Math.round(16 * TextSize.scale)
            height: width
            radius: width / 2
            color: Theme.surface

            LookMark {
                anchors.centerIn: parent
                name: cell.colors.mark
                color: cell.colors.markColor
                size: 13
            }
        }

        // Made only on a marked cell: most cells of a long exam have none. Inside the cell's
        // corner, where it hides no figure.
        Loader {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 1
            active: cell.marked

            sourceComponent: AppIcon {
                objectName: "cellMark"
                name: "bookmark"
                filled: true
                size: 14
                color: Theme.deepRed
            }
        }
    }

    // Over the neighbours, whose edges the ring comes near.
    z: visualFocus ? 1 : 0

    FocusRing {
        shown: cell.visualFocus
        controlRadius: 8
    }

    contentItem: DetailText {
        text: cell.number
        color: cell.colors.number
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        weight: Font.Bold
        Accessible.ignored: true
    }
}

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
        border.color: cell.activeFocus ? Theme.ink : cell.colors.line
        border.width: cell.activeFocus ? 2 : 1.5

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

    contentItem: DetailText {
        text: cell.number
        color: cell.colors.number
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        weight: Font.Bold
        Accessible.ignored: true
    }
}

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

import QtQuick
import QtQuick.Templates as T
import Veltora

// One numbered square of the question overview, coloured by its `cellState`.
T.AbstractButton {
    id: cell

    required property int index
    required property int number
    required property string cellState
    required property string accessibleName

    required property var look

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        radius: 8
        color: cell.look.fill
        border.color: cell.activeFocus ? Theme.ink : cell.look.line
        border.width: cell.activeFocus ? 2 : 1.5
    }

    contentItem: Text {
        text: cell.number
        color: cell.look.number
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.bodyFamily
        font.pixelSize: 13
        font.weight: Font.Bold
    }
}

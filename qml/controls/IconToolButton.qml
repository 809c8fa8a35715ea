import QtQuick
import QtQuick.Controls
import Veltora

// A round icon button that names its action in a tooltip.
ToolButton {
    id: button

    property string iconName
    property string tooltip
    property color iconColor: Theme.ink

    implicitWidth: Math.max(44, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitWidth
    padding: 10
    display: AbstractButton.IconOnly
    hoverEnabled: true
    text: tooltip
    Accessible.name: tooltip

    contentItem: AppIcon {
        name: button.iconName
        color: button.iconColor
        size: 22
    }

    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.delay: 500
    ToolTip.text: tooltip
}

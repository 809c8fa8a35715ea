import QtQuick
import QtQuick.Controls
import Veltora

// A round icon button that names its action in a tooltip.
ToolButton {
    id: button

    property string iconName
    property string tooltip
    // The tooltip as shown, with the button's key where it has one ("Vorige vraag (←)").
    property string shownTooltip: tooltip
    property color iconColor: Theme.ink

    implicitWidth: Math.max(44, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitWidth
    padding: 10
    display: AbstractButton.IconOnly
    hoverEnabled: true
    text: tooltip
    Accessible.name: tooltip

    // The style's own ripple would stand at the window's corner under the software renderer.
    background: Item {
        implicitWidth: 44
        implicitHeight: 44

        StateLayer {
            radius: width / 2
            pressed: button.pressed
            active: button.enabled && (button.down || button.visualFocus || button.hovered)
        }
    }

    contentItem: AppIcon {
        name: button.iconName
        color: button.iconColor
        size: 22
    }

    FocusRing {
        shown: button.visualFocus
        controlRadius: width / 2
    }

    AppToolTip {
        objectName: "tooltip"
        visible: button.hovered && button.tooltip !== ""
        delay: 500
        text: button.shownTooltip
    }
}

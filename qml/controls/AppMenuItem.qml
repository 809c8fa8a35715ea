import QtQuick
import QtQuick.Templates as T
import Veltora

// An item of an AppMenu: its text in the theme's ink, on a light tint while it is pointed at
// or has the keyboard's focus.
T.MenuItem {
    id: item

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: true

    contentItem: BodyText {
        text: item.text
        size: 15
        color: item.enabled ? Theme.ink : Theme.disabledLabel
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        implicitWidth: 188
        implicitHeight: 44
        radius: 8
        color: item.down ? Theme.rowRipple : item.highlighted || item.hovered || item.visualFocus ? Theme.ripple : "transparent"
    }
}

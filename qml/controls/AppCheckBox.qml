import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import Veltora

// The style's check box with a StateLayer around its box instead of the style's ripple, which
// the software renderer draws at the window's top-left corner.
CheckBox {
    id: box

    indicator: CheckIndicator {
        x: box.text ? (box.mirrored ? box.width - width - box.rightPadding : box.leftPadding)
                    : box.leftPadding + (box.availableWidth - width) / 2
        y: box.topPadding + (box.availableHeight - height) / 2
        control: box

        StateLayer {
            anchors.fill: undefined
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            z: -1
            pressed: box.pressed
            active: box.enabled && (box.down || box.visualFocus || box.hovered)
        }

        FocusRing {
            shown: box.visualFocus
            controlRadius: 2
        }
    }
}

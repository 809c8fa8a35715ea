import QtQuick
import QtQuick.Templates as T
import Veltora

// One destination of NavBar and NavRail: the icon in a light red pill while selected (filled
// then), the label under it. A tab button, which a screen reader hears as a page tab; Orca 43
// says no state of a page tab, so the selected one says so in its description.
T.TabButton {
    id: destination

    property string iconName
    property bool selected
    property real indicatorWidth: 64

    implicitWidth: Math.max(indicator.width, label.implicitWidth) + 8
    implicitHeight: indicator.height + 4 + label.implicitHeight
    hoverEnabled: true
    Accessible.name: text
    Accessible.selected: selected
    Accessible.description: selected ? qsTr("geselecteerd") : ""

    contentItem: Item {}

    Rectangle {
        id: indicator

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(destination.indicatorWidth * TextSize.scale)
        height: Math.round(32 * TextSize.scale)
        radius: height / 2
        color: destination.selected ? Theme.redTint
                                    : destination.hovered ? Theme.faintLine : "transparent"

        AppIcon {
            anchors.centerIn: parent
            name: destination.iconName
            filled: destination.selected
            size: 24
            color: destination.selected ? Theme.deepRed : Theme.textSecondary
        }

        FocusRing {
            shown: destination.visualFocus
            controlRadius: parent.radius
        }
    }

    CaptionText {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: indicator.bottom
        anchors.topMargin: 4
        text: destination.text
        color: destination.selected ? Theme.ink : Theme.textSecondary
        weight: Font.DemiBold
        Accessible.ignored: true
    }
}

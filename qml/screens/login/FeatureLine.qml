import QtQuick
import QtQuick.Layouts
import Veltora

// One of the brand panel's selling points: a white icon and a white line.
RowLayout {
    id: line

    property string iconName
    property string text

    spacing: 10

    AppIcon {
        name: line.iconName
        color: Theme.textOnColor
        size: 20
    }

    BodyText {
        Layout.fillWidth: true
        text: line.text
        color: Theme.textOnColor
        weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
}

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
        color: "white"
        size: 20
    }

    BodyText {
        Layout.fillWidth: true
        text: line.text
        color: "white"
        weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
}

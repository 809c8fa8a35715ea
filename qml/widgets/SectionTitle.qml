import QtQuick
import QtQuick.Layouts
import Veltora

// A section's title in the display style, with an optional small muted text at the end.
RowLayout {
    id: section

    property string title
    property string trailing

    spacing: 12

    DisplayText {
        Layout.fillWidth: true
        text: section.title
        size: 17
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "trailing"
        visible: section.trailing !== ""
        text: section.trailing
        color: Theme.textMuted
        font.family: Theme.bodyFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}

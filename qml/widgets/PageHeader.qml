import QtQuick
import QtQuick.Layouts
import Veltora

// A page's title in the display style (larger in a wide window) with an optional muted
// subtitle under it. Both are plain text: titles carry names from the service. `spoken`, where
// given, is what a screen reader says as the page appears (SpokenFocus over the title).
ColumnLayout {
    id: header

    property string title
    property string subtitle
    property string spoken

    spacing: 6

    DisplayText {
        Layout.fillWidth: true
        text: header.title
        heading: true
        size: Breakpoints.isWide(Window.width, TextSize.scale) ? 30 : 24
        wrapMode: Text.Wrap

        SpokenFocus {
            objectName: "pageSpoken"
            anchors.fill: parent
            text: header.spoken
        }
    }

    BodyText {
        objectName: "subtitle"
        Layout.fillWidth: true
        visible: header.subtitle !== ""
        text: header.subtitle
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }
}

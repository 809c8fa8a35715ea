import QtQuick
import Veltora

// Text in the display style: Bricolage Grotesque, bold unless told otherwise, tight lines.
ThemeText {
    property real size: 16
    property int weight: Font.Bold

    font: Theme.display(size, color, weight)
    lineHeightMode: Text.FixedHeight
    lineHeight: size * 1.15
}

import QtQuick
import Veltora

// Text in the display style: Bricolage Grotesque, bold unless told otherwise, tight lines, at
// the student's text size.
ThemeText {
    property real size: 16
    property int weight: Font.Bold

    font: Theme.display(size * TextSize.scale, color, weight)
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(size * TextSize.scale) * 1.15
}

import QtQuick
import Veltora

// Text in the body face, Inter: 14 px at regular weight unless told otherwise, at the
// student's text size.
ThemeText {
    property int size: 14
    property int weight: Font.Normal

    font.family: Theme.bodyFamily
    font.pixelSize: Math.round(size * TextSize.scale)
    font.weight: weight
}

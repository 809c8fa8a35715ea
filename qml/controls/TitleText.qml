import QtQuick
import Veltora

// A title, heard as a heading: semibold at 16 px unless told otherwise, in the body face or,
// with `display`, in the display face at its natural spacing and line height.
BodyText {
    property bool display

    size: 16
    weight: Font.DemiBold
    heading: true
    font.family: display ? Theme.displayFamily : Theme.bodyFamily
}

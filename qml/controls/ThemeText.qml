import QtQuick
import Veltora

// What the text styles share. Plain text unless told otherwise: much of what they show comes
// from the service. A screen reader hears the text (rich text in its plain form) as static
// text, or as a heading with `heading` set; inside a control that already says it, the
// control sets Accessible.ignored.
Text {
    property bool heading

    color: Theme.ink
    textFormat: Text.PlainText
    Accessible.role: heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: textFormat === Text.PlainText ? text : RichTextGuard.readable(text)
}

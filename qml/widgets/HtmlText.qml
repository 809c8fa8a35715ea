import QtQuick
import Veltora

// A question's text: drawn as HTML (block elements one below the other) when it holds markup
// or a character reference, as plain wrapping text otherwise.
Text {
    property string html

    text: html
    textFormat: HtmlDetector.textFormat(html)
    wrapMode: Text.Wrap
    color: Theme.ink
    font.family: Theme.bodyFamily
    font.pixelSize: 15
}

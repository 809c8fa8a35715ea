import QtQuick
import Veltora

// A question's text: drawn as HTML (block elements one below the other) when it holds markup
// or a character reference, as plain wrapping text otherwise. Question records arrive with
// their markup already cleaned (RichTextCleaner, off the UI thread): it may show the service's
// own images, and loads, links to and runs nothing else.
LeadText {
    property string html
    readonly property bool rich: HtmlDetector.isHtml(html)

    text: html
    textFormat: rich ? Text.RichText : Text.PlainText
    wrapMode: Text.Wrap
}

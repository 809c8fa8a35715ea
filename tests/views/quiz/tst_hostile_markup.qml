import QtQuick
import QtTest
import Veltora
import Veltora.Testing

// Hostile question markup, cleaned as a question record arrives, drawn by HtmlText in the
// window until its frames are done: none may take the program down. How long each takes is
// measured by bench/rich_text/hostile_markup, not here.
TestCase {
    id: testCase

    name: "HostileMarkup"
    when: windowShown
    width: 800
    height: 600

    readonly property string service: "http://127.0.0.1:9"

    Component {
        id: htmlComponent

        HtmlText {
            width: 600
        }
    }

    function test_drawnWithoutACrash_data() {
        const image = service + "/1.png"
        return [
            { tag: "huge font size", html: "<p style=\"font-size:60000px\">W</p>" },
            { tag: "huge font size in points", html: "<span style=\"font-size:99999pt\">W</span>" },
            { tag: "negative font size", html: "<p style=\"font-size:-500px\">W</p>" },
            { tag: "font size attribute", html: "<font size=\"100000\">W</font><font size=\"+99\">W</font>" },
            { tag: "line height", html: "<p style=\"line-height:100000px\">W<br>W</p>" },
            { tag: "letter spacing", html: "<p style=\"letter-spacing:100000px\">WWWW</p>" },
            { tag: "huge table", html: "<table width=\"10000000\" height=\"10000000\" border=\"100000\" cellpadding=\"100000\" cellspacing=\"100000\"><tr><td colspan=\"100000\" rowspan=\"100000\">W</td></tr></table>" },
            { tag: "huge image", html: "<img src=\"" + image + "\" width=\"10000000\" height=\"10000000\">" },
            { tag: "tables nested 1,000 deep", html: "<table><tr><td>".repeat(1000) + "W" + "</td></tr></table>".repeat(1000) },
            { tag: "lists nested 1,000 deep", html: "<ul><li>".repeat(1000) + "W" + "</li></ul>".repeat(1000) },
            { tag: "100,000 line breaks", html: "W<br>".repeat(100000) }
        ]
    }

    function test_drawnWithoutACrash(data) {
        const text = createTemporaryObject(htmlComponent, testCase,
                                           { html: QuizSamples.cleaned(data.html, service) })
        compare(text.textFormat, Text.RichText)
        verify(waitForRendering(text))
        verify(text.height > 0)
    }
}

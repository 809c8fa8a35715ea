import QtQuick
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "TextStyles"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: caption

        CaptionText {}
    }

    Component {
        id: detail

        DetailText {}
    }

    Component {
        id: body

        BodyText {}
    }

    Component {
        id: lead

        LeadText {}
    }

    Component {
        id: title

        TitleText {}
    }

    Component {
        id: display

        DisplayText {}
    }

    Component {
        id: html

        HtmlText {}
    }

    Component {
        id: typedText

        Text {
            textFormat: Text.PlainText
        }
    }

    Component {
        id: button

        FilledButton {
            text: "Inloggen"
        }
    }

    Component {
        id: field

        AppTextField {
            width: 300
            label: "E-mailadres"
        }
    }

    Component {
        id: navigation

        NavBar {
            width: 360
            model: [{ label: "Scores", iconName: "insights" }]
        }
    }

    Component {
        id: segments

        SegmentedButton {
            model: [{ value: "all", label: "Alles" }]
            current: "all"
        }
    }

    function test_font_data() {
        const inter = Theme.bodyFamily;
        const bricolage = Theme.displayFamily;
        return [
            { tag: "caption", component: caption, family: inter, size: 12, weight: Font.Normal, style: "Regular" },
            { tag: "caption semibold", component: caption, properties: { weight: Font.DemiBold },
              family: inter, size: 12, weight: Font.DemiBold, style: "SemiBold" },
            { tag: "detail bold", component: detail, properties: { weight: Font.Bold },
              family: inter, size: 13, weight: Font.Bold, style: "Bold" },
            { tag: "body", component: body, family: inter, size: 14, weight: Font.Normal, style: "Regular" },
            { tag: "body medium", component: body, properties: { weight: Font.Medium },
              family: inter, size: 14, weight: Font.Medium, style: "Medium" },
            { tag: "lead", component: lead, family: inter, size: 15, weight: Font.Normal, style: "Regular" },
            { tag: "title", component: title, family: inter, size: 16, weight: Font.DemiBold, style: "SemiBold" },
            { tag: "dialog title", component: title, properties: { size: 22 },
              family: inter, size: 22, weight: Font.DemiBold, style: "SemiBold" },
            { tag: "title in the display face", component: title, properties: { display: true, size: 20 },
              family: bricolage, size: 20, weight: Font.DemiBold, style: "SemiBold" },
            { tag: "display", component: display, family: bricolage, size: 16, weight: Font.Bold, style: "Bold" },
            { tag: "question", component: html, properties: { html: "Wat is twee plus twee?" },
              family: inter, size: 15, weight: Font.Normal, style: "Regular" }
        ];
    }

    // The face asked for, and the one the registered fonts give.
    function test_font(data) {
        const text = createTemporaryObject(data.component, testCase,
                                           Object.assign({ text: "Oefenen" }, data.properties));
        compare(text.font.family, data.family);
        compare(text.font.pixelSize, data.size);
        compare(text.font.weight, data.weight);
        compare(text.fontInfo.family, data.family);
        compare(text.fontInfo.styleName, data.style);
        verify(Qt.colorEqual(text.color, Theme.ink), "ink unless told otherwise");
    }

    function test_markupShowsAsTyped_data() {
        return [
            { tag: "caption", component: caption },
            { tag: "body", component: body },
            { tag: "lead", component: lead },
            { tag: "title", component: title },
            { tag: "display", component: display }
        ];
    }

    // A product, site or subject name from the service is drawn tags and all.
    function test_markupShowsAsTyped(data) {
        const text = createTemporaryObject(data.component, testCase, { text: "<b>x</b>" });
        const typed = createTemporaryObject(typedText, testCase, { text: "<b>x</b>", font: text.font });
        compare(text.implicitWidth, typed.implicitWidth);
        verify(text.implicitWidth > 3 * text.font.pixelSize, `${text.implicitWidth} is wider than one x`);
    }

    function test_heard_data() {
        return [
            { tag: "plain", component: body, properties: { text: "Rijbewijs B" },
              role: Accessible.StaticText, name: "Rijbewijs B" },
            { tag: "markup shown as typed is read as typed", component: caption,
              properties: { text: "<b>x</b>" }, role: Accessible.StaticText, name: "<b>x</b>" },
            { tag: "rich text in its plain form", component: body,
              properties: { textFormat: Text.RichText, text: "Winst bij <b>Lezen</b> &amp; schrijven" },
              role: Accessible.StaticText, name: "Winst bij Lezen & schrijven" },
            { tag: "rich question", component: html, properties: { html: "<p>Wat is <i>twee</i> plus twee?</p>" },
              role: Accessible.StaticText, name: "Wat is twee plus twee?" },
            { tag: "title", component: title, properties: { text: "Alle vragen" },
              role: Accessible.Heading, name: "Alle vragen" },
            { tag: "display figure", component: display, properties: { text: "63%" },
              role: Accessible.StaticText, name: "63%" },
            { tag: "display heading", component: display, properties: { text: "Scores", heading: true },
              role: Accessible.Heading, name: "Scores" }
        ];
    }

    // Set after creation, as bindings to a page's state change it.
    function test_heard(data) {
        const text = createTemporaryObject(data.component, testCase);
        for (const key in data.properties)
            text[key] = data.properties[key];
        compare(text.Accessible.role, data.role);
        compare(text.Accessible.name, data.name);
        verify(!text.Accessible.ignored);
    }

    function textsShowing(item, shown) {
        let found = item.textFormat !== undefined && item.text === shown ? [item] : [];
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(textsShowing(item.children[i], shown));
        return found;
    }

    function namesWithin(item) {
        let names = [item.Accessible.name];
        for (let i = 0; i < item.children.length; ++i)
            names = names.concat(namesWithin(item.children[i]));
        return names;
    }

    function test_silentInsideAControlThatSaysIt_data() {
        return [
            { tag: "button label", component: button, shown: "Inloggen", heard: false },
            { tag: "field label", component: field, shown: "E-mailadres", heard: false },
            { tag: "field error", component: field, properties: { errorText: "Vul je e-mailadres in." },
              shown: "Vul je e-mailadres in.", heard: true },
            { tag: "destination label", component: navigation, shown: "Scores", heard: false },
            { tag: "segment label", component: segments, shown: "Alles", heard: false }
        ];
    }

    function test_silentInsideAControlThatSaysIt(data) {
        const control = createTemporaryObject(data.component, testCase, data.properties || {});
        const texts = textsShowing(control, data.shown);
        verify(texts.length > 0, "the text is shown");
        for (const text of texts)
            compare(text.Accessible.ignored, !data.heard);
        if (!data.heard)
            verify(namesWithin(control).filter(name => name === data.shown).length > texts.length,
                   "the control says it");
    }
}

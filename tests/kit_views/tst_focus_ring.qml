import QtQuick
import QtTest
import Veltora

// Each focusable kit control, reached by Tab, draws the focus ring: its pixels are there where
// the unfocused control showed its ground, at least 2 px wide and 3:1 against that ground, in
// each state (checked, selected, destructive) and on each ground the pages use.
TestCase {
    id: testCase

    name: "FocusRing"
    width: 420
    height: 240
    visible: true
    when: windowShown

    Component {
        id: stage

        Rectangle {
            property alias start: start
            property Item control

            width: testCase.width
            height: testCase.height

            // Where the focus starts, one Tab before the control.
            Item {
                id: start

                width: 1
                height: 1
                activeFocusOnTab: true
            }
        }
    }

    Component { id: filled; FilledButton { text: "Volgende" } }
    Component { id: destructive; FilledButton { text: "Verwijderen"; fillColor: Theme.errorRed } }
    Component { id: outlined; OutlinedButton { text: "Eerste open vraag" } }
    Component { id: textButton; TextButton { text: "Annuleren" } }
    Component { id: iconButton; IconToolButton { iconName: "close"; tooltip: "Sluiten" } }
    Component { id: checkBox; AppCheckBox { text: "Onthoud mij" } }
    Component { id: checkedBox; AppCheckBox { text: "Onthoud mij"; checked: true } }
    Component { id: textField; AppTextField { label: "E-mailadres" } }
    Component {
        id: segmented

        SegmentedButton {
            model: [{ value: "a", label: "Alle" }, { value: "b", label: "Fout" }]
            current: "a"
        }
    }

    // WCAG 2's relative luminance and contrast ratio.
    function luminance(colour) {
        const linear = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
    }

    function contrast(one, other) {
        const a = luminance(one)
        const b = luminance(other)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    function test_ringByTab_data() {
        const kinds = [
            { tag: "filled button", component: filled },
            { tag: "destructive button", component: destructive },
            { tag: "outlined button", component: outlined },
            { tag: "text button", component: textButton },
            { tag: "icon button", component: iconButton },
            { tag: "check box", component: checkBox },
            { tag: "checked check box", component: checkedBox },
            { tag: "text field", component: textField },
            { tag: "selected segment", component: segmented }
        ]
        const rows = []
        for (const ground of [{ name: "surface", colour: Theme.surface },
                              { name: "page", colour: Theme.pageBackground }]) {
            for (const kind of kinds)
                rows.push({ tag: kind.tag + " on the " + ground.name, component: kind.component,
                            ground: ground.colour })
        }
        return rows
    }

    function test_ringByTab(data) {
        const root = createTemporaryObject(stage, testCase, { color: data.ground })
        const control = createTemporaryObject(data.component, root, { x: 40, y: 60 })
        root.start.forceActiveFocus(Qt.TabFocusReason)
        waitForRendering(root)
        const before = grabImage(root)
        const ring = findChild(control, "focusRing")
        verify(ring, "the control has the kit's ring")
        verify(!ring.visible, "no ring before the focus comes")

        keyClick(Qt.Key_Tab)
        tryVerify(() => ring.visible, 1000, "the ring shows on Tab")
        waitForRendering(root)
        const after = grabImage(root)
        verify(ring.border.width >= 2)

        // Half way along each side, in the middle of the ring's band.
        const box = ring.mapToItem(root, 0, 0, ring.width, ring.height)
        const band = ring.border.width / 2
        const points = [[box.x + box.width / 2, box.y + band], [box.x + box.width / 2, box.y + box.height - band],
                        [box.x + band, box.y + box.height / 2], [box.x + box.width - band, box.y + box.height / 2]]
        for (const [x, y] of points) {
            const px = Math.floor(x)
            const py = Math.floor(y)
            const was = before.pixel(px, py)
            const now = after.pixel(px, py)
            const ratio = contrast(now, was)
            verify(ratio >= 3, `ring at ${px},${py}: ${now} on ${was}, ${ratio.toFixed(2)}:1`)
        }

        // Gone again with the focus.
        root.start.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => !ring.visible)
    }
}

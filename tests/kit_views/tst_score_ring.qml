import QtQuick
import QtTest
import Veltora

TestCase {
    name: "ScoreRing"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: ringComponent

        ScoreRing {
            size: 120
        }
    }

    function labelOf(ring) {
        return findChild(ring, "label");
    }

    function test_fillsFromZeroToTheRoundedClampedValue_data() {
        return [
            { tag: "half rounds up", percent: 49.5, label: "50%" },
            { tag: "over a hundred", percent: 120, label: "100%" },
            { tag: "negative", percent: -5, label: "0%" }
        ];
    }

    function test_fillsFromZeroToTheRoundedClampedValue(data) {
        const ring = createTemporaryObject(ringComponent, this, { percent: data.percent });
        compare(ring.shown, 0, "the fill starts from nothing");
        tryCompare(labelOf(ring), "text", data.label, 3000);
    }

    function test_movesFromWhereItIsToANewPercent() {
        const ring = createTemporaryObject(ringComponent, this, { percent: 40 });
        tryCompare(ring, "shown", 40, 3000);
        ring.percent = 80;
        verify(Math.abs(ring.shown - 40) < 0.5, "the new fill starts at the old value, not at 0 or 80");
        tryVerify(() => ring.shown > 41 && ring.shown < 79, 2000, "it moves through the values between");
        tryCompare(labelOf(ring), "text", "80%", 3000);
    }
}

import QtQuick
import Veltora

// A ring that fills to `percent` (held in 0..100) with its value in the middle: green when
// `passed`, error red otherwise. It fills from 0 over 900 ms when first shown and moves from
// where it is to a new percent.
Item {
    id: ring

    property real percent
    property bool passed
    property real size: 120
    // The value drawn in this frame.
    property real shown: 0

    // The ring holds its figure at any text size.
    implicitWidth: Math.round(size * TextSize.scale)
    implicitHeight: implicitWidth

    Behavior on shown {
        NumberAnimation {
            duration: 900
            easing.type: Easing.OutCubic
        }
    }

    Component.onCompleted: shown = Qt.binding(() => ScoreRingValues.target(ring.percent))

    RingPainter {
        anchors.fill: parent
        progress: ScoreRingValues.progress(ring.shown)
        color: ScoreRingValues.color(ring.passed)
    }

    DisplayText {
        objectName: "label"
        anchors.centerIn: parent
        text: ScoreRingValues.label(ring.shown)
        size: 0.24 * ring.size
        // The page names the ring as a whole.
        Accessible.ignored: true
    }
}

import QtQuick
import Veltora

// The keyboard's focus indicator, the one every focusable control draws: a 2 px ring in the
// theme's focus colour around its parent, a 2 px gap of the ground between, so that neither the
// control's own border or fill (checked, greyed, destructive) nor its look hides it. Drawn over
// the parent's other children; the parent's `z` lifts it over neighbours where they stand
// closer than the ring reaches.
Rectangle {
    // Mostly the control's visualFocus: focused by keyboard, not by a click.
    property bool shown
    // The radius of the control's own shape, which the ring follows at its distance.
    property real controlRadius: 0

    readonly property real reach: gap + border.width
    readonly property real gap: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -reach
    z: 100
    visible: shown
    radius: controlRadius > 0 ? controlRadius + reach : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    Accessible.ignored: true
}

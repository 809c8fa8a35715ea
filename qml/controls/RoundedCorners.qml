import QtQuick
import Veltora

// Laid over a rectangular view, rounds its corners by covering what lies outside the rounded
// outline with the colour around the view (the page background unless set): the look of a
// clip to rounded corners without an offscreen layer, under every scene-graph backend. A side
// marked square keeps its two corners square.
Item {
    id: corners

    property real radius: 16
    property color color: Theme.pageBackground
    property bool squareRight
    property bool squareBottom

    clip: true

    Rectangle {
        // The frame's inner edge is the rounded outline, drawn smooth; a square side moves
        // its rounded corners out of sight.
        readonly property real band: corners.radius

        x: -band
        y: -band
        width: corners.width + (corners.squareRight ? corners.radius : 0) + 2 * band
        height: corners.height + (corners.squareBottom ? corners.radius : 0) + 2 * band
        radius: corners.radius + band
        color: "transparent"
        border.width: band
        border.color: corners.color
    }
}

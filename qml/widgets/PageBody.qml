import QtQuick
import QtQuick.Templates as T
import Veltora

// The frame of a page's content: a box at most maxWidth wide at the top centre, holding its
// one child within `padding` (24 in a wide window, 16 otherwise, unless set). The child takes
// the box's width; the body is as high as the child.
T.Control {
    id: body

    default property alias content: body.contentItem
    property real maxWidth: 1000

    readonly property real sideGap: Breakpoints.pageSideGap(width, maxWidth)

    padding: Breakpoints.pagePadding(Window.width, TextSize.scale)
    leftPadding: sideGap + padding
    rightPadding: sideGap + padding
    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
}

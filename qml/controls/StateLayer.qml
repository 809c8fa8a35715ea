import QtQuick
import Veltora

// The translucent layer over a control while it is pointed at, has the keyboard's focus or is
// pressed (deeper then). A plain rectangle, so that it stands over its control under every
// renderer: the style's ripple is drawn at the window's top-left corner by the software one.
Rectangle {
    property bool active
    property bool pressed
    property color tint: Theme.ripple

    anchors.fill: parent
    visible: active || pressed
    color: tint
    opacity: pressed ? 1 : 0.7
}

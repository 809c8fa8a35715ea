import QtQuick
import QtQuick.Controls.Material.impl

// A small spinning progress circle, as busy buttons and the splash page show.
BusyIndicatorImpl {
    property real size: 18

    implicitWidth: size
    implicitHeight: size
    running: visible
}

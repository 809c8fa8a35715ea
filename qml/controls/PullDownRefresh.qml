import QtQuick
import Veltora

// Holds a vertical Flickable (`target`, one of its children) and asks for a refresh when the
// content is pulled down past `threshold` at its top: by dragging it over the top edge, also
// when the content is shorter than the view, or by scrolling up there with a mouse wheel or a
// touchpad. An indicator follows the pull.
Item {
    id: pull

    required property Flickable target
    property real threshold: 80
    // How far the wheel has pulled; forgotten after a short pause.
    property real wheelPull: 0
    // The drag went past the threshold; the refresh comes when it is let go.
    property bool armed: false

    readonly property real dragPull: target.dragging ? Math.max(0, -target.verticalOvershoot) : 0
    readonly property real progress: Math.min(1, Math.max(dragPull, wheelPull) / threshold)

    signal refresh

    onDragPullChanged: {
        if (dragPull >= threshold)
            armed = true;
    }

    Connections {
        target: pull.target

        function onDraggingChanged() {
            if (pull.target.dragging || !pull.armed)
                return;
            pull.armed = false;
            pull.refresh();
        }
    }

    // Wheel events reach this handler only when the content could not scroll up any further.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 5;
            if (step <= 0 || !pull.target.atYBeginning) {
                pull.wheelPull = 0;
                return;
            }
            pull.wheelPull += step;
            wheelPause.restart();
            if (pull.wheelPull >= pull.threshold) {
                pull.wheelPull = 0;
                pull.refresh();
            }
        }
    }

    Timer {
        id: wheelPause

        interval: 300
        onTriggered: pull.wheelPull = 0
    }

    Rectangle {
        objectName: "pullIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + pull.progress * (height + 24)
        z: 1
        width: 40
        height: 40
        radius: 20
        color: Theme.surface
        border.color: Theme.line
        visible: pull.progress > 0
        Accessible.ignored: true

        AppIcon {
            anchors.centerIn: parent
            name: "refresh"
            size: 22
            color: Theme.brandRed
            rotation: pull.progress * 270
            opacity: 0.4 + 0.6 * pull.progress
        }
    }
}

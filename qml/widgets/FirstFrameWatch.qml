import QtQuick

// Turns `shown` on once the window has shown a frame with this item in it, and keeps it on:
// for what a page makes only after its first frame, so that the frame comes sooner.
Item {
    id: watch

    property bool shown: false

    Connections {
        target: watch.Window.window
        enabled: !watch.shown

        function onFrameSwapped() {
            watch.shown = true;
        }
    }
}

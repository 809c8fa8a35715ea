import QtQuick
import QtQuick.Templates as T
import Veltora

// The question image nearly filling the window, to pan and zoom; a tap beside it or Escape
// closes it.
T.Popup {
    id: zoom

    property string source

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 48 : 400
    height: parent ? parent.height - 48 : 400
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0

    background: Rectangle {
        radius: 16
        color: Theme.ink
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0.08, 0.09, 0.16, 0.6)
    }

    contentItem: Flickable {
        id: view

        clip: true
        contentWidth: Math.max(width, picture.width * picture.scale)
        contentHeight: Math.max(height, picture.height * picture.scale)
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Vergrote afbeelding")

        Image {
            id: picture

            objectName: "zoomImage"
            width: view.width
            height: view.height
            transformOrigin: Item.TopLeft
            source: ServiceImages.source(zoom.source)
            sourceSize.width: 4096
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        PinchHandler {
            target: picture
            minimumScale: 1
            maximumScale: 6
            minimumRotation: 0
            maximumRotation: 0
        }

        WheelHandler {
            target: null
            acceptedModifiers: Qt.NoModifier | Qt.ControlModifier
            onWheel: event => picture.scale = Math.max(1, Math.min(6, picture.scale * (event.angleDelta.y > 0 ? 1.15 : 1 / 1.15)))
        }
    }
}

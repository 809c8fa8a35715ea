import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Veltora

// The brand's red backdrop behind its one child, at the child's size: a diagonal gradient,
// the hero image (if any) fading in once loaded, and a red tint that keeps white text
// readable on it.
T.Control {
    id: hero

    default property alias content: hero.contentItem
    property string imageUrl
    property real overlayStrength: 0.7

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight

    background: Item {
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: hero.width
                    y2: hero.height

                    GradientStop { position: 0; color: Theme.brightRed }
                    GradientStop { position: 1; color: Theme.darkRed }
                }

                startX: 0
                startY: 0
                PathLine { x: hero.width; y: 0 }
                PathLine { x: hero.width; y: hero.height }
                PathLine { x: 0; y: hero.height }
                PathLine { x: 0; y: 0 }
            }
        }

        // Decodes at the width the window asks for, out of sight. The shown image moves to
        // that width only once the frame is decoded, and then takes it from the image cache,
        // so a resize never blanks it.
        Image {
            id: decoder

            visible: false
            source: hero.imageUrl
            sourceSize.width: ImageDecode.heroWidth(hero.Window.width, Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            // Taken only once the frame is there (on a failure too, so that the shown image
            // reports it as well): the width changes before the new decode begins.
            onStatusChanged: {
                if (status === Image.Ready || status === Image.Error)
                    shown.decodedWidth = sourceSize.width;
            }
        }

        Image {
            id: shown

            // The width of the last frame the decoder finished; 0 before the first.
            property int decodedWidth

            objectName: "heroImage"
            anchors.fill: parent
            source: decodedWidth > 0 ? hero.imageUrl : ""
            sourceSize.width: decodedWidth
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            opacity: status === Image.Ready ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 500 } }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: HeroTint.color(hero.overlayStrength, 0) }
                GradientStop { position: 0.45; color: HeroTint.color(hero.overlayStrength, 1) }
                GradientStop { position: 1; color: HeroTint.color(hero.overlayStrength, 2) }
            }
        }
    }
}

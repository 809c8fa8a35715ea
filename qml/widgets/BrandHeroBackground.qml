import QtQuick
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
        // A child here: any child of the control itself would become its content.
        FirstFrameWatch {
            id: firstFrame
        }

        // The diagonal gradient, from the top-left corner to the bottom-right one: a vertical
        // gradient turned onto the diagonal, as long as it and as wide as the backdrop seen
        // across it, clipped to the backdrop. It shares its look with the tint below, so the
        // first frame needs no drawing of its own for it.
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                objectName: "heroGradient"
                readonly property real diagonal: Math.hypot(hero.width, hero.height)
                readonly property real across: diagonal > 0 ? 2 * hero.width * hero.height / diagonal : 0

                x: (hero.width - width) / 2
                y: (hero.height - height) / 2
                // A pixel over on each side, so that no corner shows through.
                width: across + 2
                height: diagonal + 2
                rotation: -Math.atan2(hero.width, hero.height) * 180 / Math.PI
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.brightRed }
                    GradientStop { position: 1; color: Theme.darkRed }
                }
            }
        }

        // Decodes at the width the window asks for, out of sight. The shown image moves to
        // that width only once the frame is decoded, and then takes it from the image cache,
        // so a resize never blanks it. Nothing is decoded before the first frame that shows the
        // backdrop: that frame comes sooner without the work, and the image fades in anyway.
        Image {
            id: decoder

            visible: false
            source: firstFrame.shown ? ServiceImages.source(hero.imageUrl) : ""
            sourceSize.width: ImageDecode.heroWidth(hero.Window.width, Screen.devicePixelRatio)
            // The same as the shown image's: the fill mode is part of the image cache's key.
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
            source: decodedWidth > 0 ? ServiceImages.source(hero.imageUrl) : ""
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

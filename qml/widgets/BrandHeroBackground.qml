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

        Image {
            objectName: "heroImage"
            anchors.fill: parent
            source: hero.imageUrl
            sourceSize.width: ImageDecode.heroWidth(hero.Window.width, Screen.devicePixelRatio)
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

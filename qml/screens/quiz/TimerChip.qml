import QtQuick
import Veltora

// The exam clock: a pill whose figures each take the width of the widest digit, so the chip
// keeps its width while it counts down, in the colours of its Tones tone.
Rectangle {
    id: chip

    property string text
    property int tone: Tones.Calm
    property string accessibleName
    readonly property var colors: Tones.of(tone)

    implicitWidth: figures.implicitWidth + 24
    implicitHeight: 34
    radius: height / 2
    color: colors.fill
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    // Made only while the chip shows: an untimed test's page carries the chip hidden, and its
    // figures cost more to make than they look.
    Loader {
        id: figures

        anchors.centerIn: parent
        active: chip.visible

        sourceComponent: Row {
            objectName: "clockFigures"
            spacing: 6

            TextMetrics {
                id: digit

                font: digitFont.font
                text: "0"
            }

            LeadText {
                id: digitFont

                visible: false
                weight: Font.Bold
            }

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "timer"
                size: 18
                color: chip.colors.text
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: chip.text.length

                    LeadText {
                        required property int index
                        readonly property string character: chip.text.charAt(index)

                        width: character === ":" ? implicitWidth : digit.advanceWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: character
                        color: chip.colors.text
                        weight: Font.Bold
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

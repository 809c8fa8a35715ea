import QtQuick
import QtQuick.Layouts
import Veltora

// The ring with the score, the pass or fail badge, the number right and a line on what to do.
AppCard {
    id: card

    required property ResultScreenState screenState

    objectName: "scoreCard"

    RowLayout {
        spacing: 20

        ScoreRing {
            objectName: "scoreRing"
            percent: card.screenState.percentage
            passed: card.screenState.passed
            size: Breakpoints.isWide(Window.width, TextSize.scale) ? 128 : 108
            // Read by the accessibility bridge as the progress bar's value and range.
            readonly property real value: card.screenState.percentage
            readonly property real from: 0
            readonly property real to: 100

            Accessible.role: Accessible.ProgressBar
            Accessible.name: card.screenState.ringName
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Pill {
                readonly property var tone: Tones.of(card.screenState.passed ? Tones.Good : Tones.Bad)

                objectName: "verdictPill"
                label: card.screenState.pillLabel
                color: tone.text
                background: tone.fill
            }

            DisplayText {
                objectName: "scoreLine"
                Layout.fillWidth: true
                text: card.screenState.scoreLine
                size: 22
                wrapMode: Text.Wrap

                SpokenFocus {
                    objectName: "resultSpoken"
                    anchors.fill: parent
                    text: card.screenState.arrivalSpoken
                }
            }

            BodyText {
                objectName: "verdictLine"
                Layout.fillWidth: true
                text: card.screenState.verdictLine
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}

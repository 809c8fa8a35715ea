pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The mock exam: which main subject, when there is a choice, and whether it runs against
// the clock.
AppCard {
    id: card

    required property SetupScreenState setupState

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: card.setupState.examCardTitle
        }

        Repeater {
            model: card.setupState.examChoiceOffered ? card.setupState.mainSubjects : null

            RadioTile {
                Layout.fillWidth: true
                setupState: card.setupState
            }
        }

        BodyText {
            objectName: "examSubjectsText"
            Layout.fillWidth: true
            visible: !card.setupState.examChoiceOffered
            text: card.setupState.examSubjectsText
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Theme.faintLine
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                LeadText {
                    Layout.fillWidth: true
                    text: "Met timer"
                    weight: Font.DemiBold
                    Accessible.ignored: true
                }

                CaptionText {
                    Layout.fillWidth: true
                    text: card.setupState.timerSubtitle
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }

            Switch {
                objectName: "timerSwitch"
                checked: card.setupState.withTimer
                onToggled: card.setupState.withTimer = checked
                Accessible.name: "Met timer"
            }
        }
    }
}

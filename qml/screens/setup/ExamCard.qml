pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The mock exam: which main subject, when there is a choice, and whether it runs against
// the clock.
AppCard {
    id: card

    required property SetupScreenState screenState

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: card.screenState.examCardTitle
        }

        Repeater {
            model: card.screenState.examChoiceOffered ? card.screenState.mainSubjects : null

            RadioTile {
                Layout.fillWidth: true
                screenState: card.screenState
            }
        }

        BodyText {
            objectName: "examSubjectsText"
            Layout.fillWidth: true
            visible: !card.screenState.examChoiceOffered
            text: card.screenState.examSubjectsText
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
                    id: timerLabel

                    Layout.fillWidth: true
                    text: qsTr("Met timer")
                    weight: Font.DemiBold
                    Accessible.ignored: true
                }

                CaptionText {
                    Layout.fillWidth: true
                    text: card.screenState.timerSubtitle
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }

            Switch {
                objectName: "timerSwitch"
                checked: card.screenState.withTimer
                onToggled: card.screenState.withTimer = checked
                Accessible.name: timerLabel.text

                FocusRing {
                    shown: parent.visualFocus
                    controlRadius: height / 2
                }
            }
        }
    }
}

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

        Text {
            objectName: "examAllLine"
            Layout.fillWidth: true
            visible: !card.setupState.examChoiceOffered
            text: card.setupState.examAllLine
            color: Theme.textSecondary
            font.family: Theme.bodyFamily
            font.pixelSize: 14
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

                Text {
                    Layout.fillWidth: true
                    text: "Met timer"
                    color: Theme.ink
                    font.family: Theme.bodyFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }

                Text {
                    Layout.fillWidth: true
                    text: card.setupState.timerSubtitle
                    color: Theme.textMuted
                    font.family: Theme.bodyFamily
                    font.pixelSize: 12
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

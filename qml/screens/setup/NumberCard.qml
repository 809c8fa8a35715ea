import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The exercise's number of questions: large, with a slider in steps of one up to the
// maximum (none for a maximum of 1), or a hint while no subject is chosen.
AppCard {
    id: card

    required property SetupScreenState screenState

    ColumnLayout {
        spacing: 12

        SectionTitle {
            id: numberTitle

            Layout.fillWidth: true
            title: qsTr("Aantal vragen")
            trailing: card.screenState.maxQuestionsText
        }

        BodyText {
            objectName: "numberHint"
            Layout.fillWidth: true
            visible: card.screenState.maxQuestions < 1
            text: qsTr("Kies eerst een of meer onderwerpen.")
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            visible: card.screenState.maxQuestions >= 1
            spacing: 16

            DisplayText {
                objectName: "questionCount"
                Layout.minimumWidth: 48
                text: card.screenState.questionCount
                size: 34
                color: Theme.brandRed
            }

            Slider {
                id: slider

                objectName: "countSlider"
                Layout.fillWidth: true
                visible: card.screenState.sliderShown
                from: 1
                to: Math.max(2, card.screenState.maxQuestions)
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: card.screenState.questionCount
                onMoved: card.screenState.chooseCount(value)
                Keys.onPressed: event => event.accepted = card.screenState.moveCount(event.key)
                Accessible.name: numberTitle.title

                FocusRing {
                    shown: slider.visualFocus
                    controlRadius: 8
                }

                AppToolTip {
                    parent: slider.handle
                    visible: slider.pressed
                    text: card.screenState.questionCount
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The current question: its subject trail, text, image, answer options and, once judged,
// the verdict.
AppCard {
    id: card

    required property QuizScreenState screenState

    ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true

            SubjectCrumb {
                Layout.fillWidth: true
                mainSubject: card.screenState.mainSubjectName
                subject: card.screenState.subjectName
            }

            MarkButton {
                screenState: card.screenState
            }
        }

        HtmlText {
            objectName: "questionText"
            Layout.fillWidth: true
            html: card.screenState.questionText
            font.family: Theme.displayFamily
            font.weight: Font.DemiBold
            font.pixelSize: Breakpoints.isWide(Window.width) ? 21 : 18
        }

        CardImage {
            objectName: "questionImage"
            address: card.screenState.imageUrl
            maxHeight: 320
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Afbeelding vergroten")

            TapHandler {
                onTapped: card.screenState.zoom(card.screenState.imageUrl)
            }
        }

        ColumnLayout {
            objectName: "options"
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: card.screenState.options

                AnswerOption {
                    required property var answerId

                    Layout.fillWidth: true
                    enabled: card.screenState.choosing
                    onClicked: card.screenState.choose(answerId)
                }
            }
        }

        Verdict {
            objectName: "verdict"
            Layout.fillWidth: true
            visible: card.screenState.revealed
            correct: card.screenState.verdictCorrect
            explanation: card.screenState.explanation
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The current question: its subject trail, text, image, answer options and, once judged,
// the verdict.
AppCard {
    id: card

    required property QuizScreenState quiz

    ColumnLayout {
        spacing: 16

        SubjectCrumb {
            Layout.fillWidth: true
            mainSubject: card.quiz.mainSubjectName
            subject: card.quiz.subjectName
        }

        HtmlText {
            objectName: "questionText"
            Layout.fillWidth: true
            html: card.quiz.questionText
            font.family: Theme.displayFamily
            font.weight: Font.DemiBold
            font.pixelSize: Breakpoints.isWide(Window.width) ? 21 : 18
        }

        CardImage {
            objectName: "questionImage"
            address: card.quiz.imageUrl
            maxHeight: 320
            Accessible.role: Accessible.Button
            Accessible.name: "Afbeelding vergroten"

            TapHandler {
                onTapped: card.quiz.zoom(card.quiz.imageUrl)
            }
        }

        ColumnLayout {
            objectName: "options"
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: card.quiz.options

                AnswerOption {
                    required property var answerId

                    Layout.fillWidth: true
                    enabled: card.quiz.choosing
                    onClicked: card.quiz.choose(answerId)
                }
            }
        }

        Verdict {
            objectName: "verdict"
            Layout.fillWidth: true
            visible: card.quiz.revealed
            correct: card.quiz.verdictCorrect
            explanation: card.quiz.explanation
        }
    }
}

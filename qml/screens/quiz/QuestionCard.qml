pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The current question: its subject trail, text, image, answer options and, once judged,
// the verdict.
AppCard {
    id: card

    required property QuizScreenState screenState
    // The height of the view the card scrolls in: an image takes no more than a share of it,
    // so that the options stay in sight below it.
    property real viewHeight: Window.height
    readonly property Item verdict: verdict

    ColumnLayout {
        spacing: 16

        SubjectCrumb {
            Layout.fillWidth: true
            mainSubject: card.screenState.mainSubjectName
            subject: card.screenState.subjectName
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
            maxHeight: Math.min(320, card.viewHeight * 0.3)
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
            id: verdict

            objectName: "verdict"
            Layout.fillWidth: true
            visible: card.screenState.revealed
            correct: card.screenState.verdictCorrect
            explanation: card.screenState.explanation
        }
    }
}

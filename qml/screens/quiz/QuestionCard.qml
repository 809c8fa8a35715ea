pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The current question: its subject trail, text, image, answer options and, once judged,
// the verdict.
AppCard {
    id: card

    required property QuizScreenState screenState
    // The height of the view the card scrolls in, and the view's own room above and below the
    // card: an image takes no more than a share of it, and no more than the options leave, so
    // that they stay in sight below it (down to a size that still shows the image).
    property real viewHeight: Window.height
    property real viewInset: 0
    readonly property Item verdict: verdict
    readonly property real roomForImage: viewHeight - viewInset - topPadding - bottomPadding
        - crumb.height - questionText.height - options.height - 3 * column.spacing

    ColumnLayout {
        id: column

        spacing: 16

        // As high as the trail: the mark button reaches into the spacing around it rather than
        // taking height from the image.
        RowLayout {
            id: crumb

            Layout.fillWidth: true
            Layout.maximumHeight: trail.implicitHeight

            SubjectCrumb {
                id: trail

                Layout.fillWidth: true
                mainSubject: card.screenState.mainSubjectName
                subject: card.screenState.subjectName
            }

            MarkButton {
                screenState: card.screenState
            }
        }

        HtmlText {
            id: questionText

            objectName: "questionText"
            Layout.fillWidth: true
            html: card.screenState.questionText
            font.family: Theme.displayFamily
            font.weight: Font.DemiBold
            size: Breakpoints.isWide(Window.width, TextSize.scale) ? 21 : 18

            SpokenFocus {
                objectName: "questionSpoken"
                anchors.fill: parent
                text: card.screenState.questionSpoken
                interrupts: true
            }

            // A mock exam shows no verdict: the choice is said instead.
            SpokenFocus {
                objectName: "choiceSpoken"
                anchors.fill: parent
                text: card.screenState.choiceSpoken
                interrupts: true
            }
        }

        CardImage {
            objectName: "questionImage"
            address: card.screenState.imageUrl
            maxHeight: Math.max(96, Math.min(320, card.viewHeight * 0.3, card.roomForImage))
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Afbeelding vergroten")

            TapHandler {
                onTapped: card.screenState.zoom(card.screenState.imageUrl)
            }
        }

        ColumnLayout {
            id: options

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
            spoken: card.screenState.verdictSpoken
        }
    }
}

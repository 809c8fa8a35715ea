pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// One reviewed question: its number in the test and verdict, its subject trail, text and
// image, the answers with the correct one and the student's marked, and the explanation.
PageBody {
    id: card

    required property int number
    required property int verdict
    required property string verdictLabel
    required property string questionText
    required property string mainSubject
    required property string subject
    required property string imageUrl
    required property string feedback
    required property var answers

    objectName: "reviewCard"
    maxWidth: 820
    topPadding: 0
    bottomPadding: 16

    AppCard {
        ColumnLayout {
            spacing: 14

            RowLayout {
                Layout.fillWidth: true

                LeadText {
                    objectName: "number"
                    Layout.fillWidth: true
                    text: qsTr("Vraag %1").arg(card.number)
                    weight: Font.Bold
                }

                Pill {
                    readonly property var tone: Tones.of(card.verdict === ReviewQuestionModel.Right
                        ? Tones.Good : card.verdict === ReviewQuestionModel.Wrong ? Tones.Bad : Tones.Open)

                    objectName: "verdictPill"
                    label: card.verdictLabel
                    color: tone.text
                    background: tone.fill
                }
            }

            SubjectCrumb {
                Layout.fillWidth: true
                mainSubject: card.mainSubject
                subject: card.subject
            }

            HtmlText {
                objectName: "questionText"
                Layout.fillWidth: true
                html: card.questionText
                font.family: Theme.displayFamily
                size: 17
                font.weight: Font.DemiBold
            }

            CardImage {
                objectName: "questionImage"
                address: card.imageUrl
                maxHeight: 240
            }

            Repeater {
                model: card.answers

                AnswerRow {
                    Layout.fillWidth: true
                }
            }

            Rectangle {
                objectName: "explanation"
                Layout.fillWidth: true
                visible: card.feedback !== ""
                implicitHeight: explanation.implicitHeight + 28
                radius: 12
                color: Theme.pageBackground

                ColumnLayout {
                    id: explanation

                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 6

                    BodyText {
                        text: qsTr("Uitleg")
                        weight: Font.Bold
                    }

                    HtmlText {
                        objectName: "explanationText"
                        Layout.fillWidth: true
                        html: card.feedback
                        color: Theme.textSecondary
                        size: 14
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// One answer of a reviewed question: green with a check when it is the correct one, red with
// a cross when the student chose it wrongly, and "jouw antwoord" after the student's own.
Rectangle {
    id: row

    required property string label
    required property string answerText
    required property int mark
    required property bool given
    required property string accessibleName

    readonly property bool correct: mark === AnswerRowModel.Correct
    readonly property bool chosen: mark === AnswerRowModel.Chosen
    readonly property color accent: correct ? Theme.green : chosen ? Theme.errorRed : Theme.line

    objectName: "answerRow"
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: correct ? Theme.lightGreen : chosen ? Theme.lightErrorRed : "white"
    border.color: accent
    border.width: 1.5
    // Heard as one line that says in words what the colours and the mark show; its parts are
    // not heard again on their own.
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        LeadText {
            objectName: "label"
            Layout.alignment: Qt.AlignTop
            text: row.label
            color: row.correct || row.chosen ? row.accent : Theme.textMuted
            weight: Font.Bold
            Accessible.ignored: true
        }

        HtmlText {
            objectName: "answerText"
            Layout.fillWidth: true
            html: row.answerText
            color: row.correct || row.chosen ? Theme.ink : Theme.textSecondary
            Accessible.ignored: true
        }

        AppIcon {
            objectName: "mark"
            visible: row.correct || row.chosen
            name: row.correct ? "check" : "close"
            size: 20
            color: row.accent
        }

        CaptionText {
            objectName: "yourAnswer"
            visible: row.given
            text: "jouw antwoord"
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}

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
    // AnswerColors, by the mark.
    required property var colors

    objectName: "answerRow"
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: colors.fill
    border.color: colors.line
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
            color: row.colors.label
            weight: Font.Bold
            Accessible.ignored: true
        }

        HtmlText {
            objectName: "answerText"
            Layout.fillWidth: true
            html: row.answerText
            color: row.colors.text
            Accessible.ignored: true
        }

        AppIcon {
            objectName: "mark"
            visible: row.colors.icon !== ""
            name: row.colors.icon
            size: 20
            color: row.colors.line
        }

        CaptionText {
            objectName: "yourAnswer"
            visible: row.given
            text: qsTr("jouw antwoord")
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// The verdict after an answer in an exercise, with the explanation when there is one.
Rectangle {
    id: verdict

    property bool correct
    property string explanation
    // The verdict in sentences, as a screen reader says it when it appears.
    property string spoken
    readonly property var tone: Tones.of(correct ? Tones.Good : Tones.Bad)

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: tone.fill

    SpokenFocus {
        objectName: "verdictSpoken"
        anchors.fill: parent
        text: verdict.spoken
        interrupts: true
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            spacing: 8

            AppIcon {
                name: verdict.correct ? "check_circle" : "cancel"
                filled: verdict.correct
                color: verdict.tone.text
                size: 22
            }

            LeadText {
                objectName: "verdictText"
                text: verdict.correct ? qsTr("Goed — dat klopt") : qsTr("Helaas, dat is niet goed")
                color: verdict.tone.text
                weight: Font.Bold
            }
        }

        HtmlText {
            objectName: "explanation"
            Layout.fillWidth: true
            visible: verdict.explanation !== ""
            html: verdict.explanation
            color: Theme.textSecondary
        }
    }
}

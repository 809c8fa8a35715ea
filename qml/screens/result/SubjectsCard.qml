pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The score per main subject, weakest first, each opening into its subjects, and the main
// subject where the most is to be gained.
AppCard {
    id: card

    required property ResultScreenState screenState

    ColumnLayout {
        spacing: 14

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Per onderwerp")
            trailing: qsTr("zwakste eerst")
        }

        BodyText {
            objectName: "noSubjects"
            Layout.fillWidth: true
            visible: !card.screenState.hasMainSubjects
            text: qsTr("Geen onderwerpen.")
            color: Theme.textMuted
        }

        Repeater {
            model: card.screenState.mainSubjects

            SubjectResultTile {
                Layout.fillWidth: true
                onToggleRequested: card.screenState.mainSubjects.toggle(index)
            }
        }

        Rectangle {
            objectName: "gainBox"
            Layout.fillWidth: true
            visible: card.screenState.gainShown
            implicitHeight: gainText.implicitHeight + 28
            radius: 12
            color: Theme.pageBackground

            BodyText {
                id: gainText

                objectName: "gainText"
                anchors.fill: parent
                anchors.margins: 14
                text: card.screenState.gainMarkup
                textFormat: Text.RichText
                wrapMode: Text.Wrap
            }
        }
    }
}

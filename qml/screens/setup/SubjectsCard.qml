pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The exercise's subjects: one tile per main subject, each with its list of subjects.
AppCard {
    id: card

    required property SetupScreenState screenState

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Onderwerpen")
            trailing: card.screenState.chosenSubjectsText
        }

        Repeater {
            model: card.screenState.mainSubjects

            MainSubjectTile {
                Layout.fillWidth: true
                screenState: card.screenState
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The exercise's subjects: one tile per main subject, each with its list of subjects.
AppCard {
    id: card

    required property SetupScreenState setupState

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: "Onderwerpen"
            trailing: card.setupState.chosenSubjectsText
        }

        Repeater {
            model: card.setupState.mainSubjects

            MainSubjectTile {
                Layout.fillWidth: true
                setupState: card.setupState
            }
        }
    }
}

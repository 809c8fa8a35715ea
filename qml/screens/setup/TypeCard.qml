import QtQuick
import QtQuick.Layouts
import Veltora

// Exercise or mock exam, as two equal options side by side.
AppCard {
    id: card

    required property SetupScreenState setupState

    ColumnLayout {
        spacing: 14

        SectionTitle {
            Layout.fillWidth: true
            title: "Soort sessie"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            TypeOption {
                objectName: "exerciseOption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                iconName: "edit_note"
                title: "Oefenen"
                subtitle: "Direct uitleg per vraag"
                selected: !card.setupState.exam
                onClicked: card.setupState.exam = false
            }

            TypeOption {
                objectName: "examOption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                iconName: "timer"
                title: "Proefexamen"
                subtitle: card.setupState.examOptionSubtitle
                selected: card.setupState.exam
                enabled: card.setupState.examAvailable
                onClicked: card.setupState.exam = true
            }
        }
    }
}

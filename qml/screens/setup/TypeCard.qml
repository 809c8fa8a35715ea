import QtQuick
import QtQuick.Layouts
import Veltora

// Exercise or mock exam, as two equal options side by side.
AppCard {
    id: card

    required property SetupScreenState screenState

    ColumnLayout {
        spacing: 14

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Soort sessie")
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
                title: CommonTexts.practise
                subtitle: qsTr("Direct uitleg per vraag")
                selected: !card.screenState.exam
                onClicked: card.screenState.exam = false
            }

            TypeOption {
                objectName: "examOption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                iconName: "timer"
                title: CommonTexts.exam
                subtitle: card.screenState.examOptionSubtitle
                selected: card.screenState.exam
                enabled: card.screenState.examAvailable
                onClicked: card.screenState.exam = true
            }
        }
    }
}

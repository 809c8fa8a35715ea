import QtQuick
import QtQuick.Layouts
import Veltora

// Review the answers, practise the wrong ones again (while there are any), or go back.
AppCard {
    id: card

    required property ResultScreenState screenState

    objectName: "actionsCard"

    ColumnLayout {
        spacing: 10

        FilledButton {
            objectName: "reviewButton"
            Layout.fillWidth: true
            text: qsTr("Bekijk de antwoorden")
            iconName: "checklist"
            onClicked: card.screenState.review()
        }

        OutlinedButton {
            objectName: "redoButton"
            Layout.fillWidth: true
            visible: card.screenState.redoShown
            text: qsTr("Oefen de foute vragen opnieuw")
            iconName: "replay"
            busy: card.screenState.redoing
            onClicked: card.screenState.redo()
        }

        TextButton {
            objectName: "backTextButton"
            Layout.fillWidth: true
            text: CommonTexts.back
            // Distinct from the bar's back button, which does the same.
            accessibleName: qsTr("Terug: uitslag sluiten")
            onClicked: card.screenState.back()
        }
    }
}

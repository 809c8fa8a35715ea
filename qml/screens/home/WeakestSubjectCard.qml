import QtQuick
import QtQuick.Layouts
import Veltora

// The student's weakest subject in the newest results, and the way to practise it.
AppCard {
    id: card

    required property WeakestSubjectState weakest

    objectName: "weakestCard"
    visible: weakest.shown

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Oefen je zwakste onderwerp")
        }

        BodyText {
            objectName: "weakestText"
            Layout.fillWidth: true
            text: card.weakest.text
            wrapMode: Text.Wrap
        }

        FilledButton {
            objectName: "practiseButton"
            text: qsTr("Oefen dit onderwerp")
            iconName: "edit_note"
            accessibleName: card.weakest.practiseName
            onClicked: card.weakest.practise()
        }
    }
}

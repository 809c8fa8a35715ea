import QtQuick
import QtQuick.Layouts
import Veltora

// One product: image, name, site and validity, and the buttons that set up an exercise or,
// where the product allows it, a mock exam.
AppCard {
    id: card

    required property string name
    required property string imageUrl
    required property string details
    required property bool canDoExam
    // Stretched to its row's height, with the buttons pushed to the bottom.
    property bool fill

    // "Oefenen" (false) or "Examen" (true) was pressed.
    signal chosen(bool exam)

    ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            RoundedImage {
                url: card.imageUrl
                size: 52
                radius: 12
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                TitleText {
                    Layout.fillWidth: true
                    text: card.name
                    wrapMode: Text.Wrap
                }

                DetailText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.details
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }

        Item {
            Layout.fillHeight: card.fill
            visible: card.fill
        }

        Row {
            id: buttons

            Layout.fillWidth: true
            spacing: 12

            readonly property real share: examButton.visible ? (width - spacing) / 2 : width

            FilledButton {
                objectName: "practiseButton"
                width: buttons.share
                text: CommonTexts.practise
                accessibleName: text + ": " + card.name
                iconName: "edit_note"
                onClicked: card.chosen(false)
            }

            OutlinedButton {
                id: examButton

                objectName: "examButton"
                width: buttons.share
                visible: card.canDoExam
                text: CommonTexts.examShort
                accessibleName: text + ": " + card.name
                iconName: "timer"
                onClicked: card.chosen(true)
            }
        }
    }
}

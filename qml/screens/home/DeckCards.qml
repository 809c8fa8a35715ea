import QtQuick
import QtQuick.Layouts
import Veltora

pragma ComponentBehavior: Bound

// The study deck on the products tab: a card per product with questions due, and "Herhaal nu".
ColumnLayout {
    id: cards

    readonly property DeckDueState deckDue: DeckDueState {
        objectName: "deckDueState"
        scope: SessionScope
        // Hidden with its page, under a round say, it counts nothing until it shows again.
        onScreen: cards.parent !== null && cards.parent.visible
    }

    // Asks before a round takes the place of the open test.
    readonly property ConfirmDialog replaceDialog: ConfirmDialog {
        objectName: "deckReplaceDialog"
        prompt: cards.deckDue.prompt
    }

    objectName: "deckCards"
    visible: deckDue.hasDue
    spacing: 16

    Repeater {
        model: cards.deckDue.products

        AppCard {
            id: card

            required property int index
            required property string heading
            required property string dueText
            required property string laterText
            required property string startName

            objectName: "deckCard"
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 14

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    TitleText {
                        objectName: "deckCardHeading"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: card.heading
                        wrapMode: Text.Wrap
                    }

                    DetailText {
                        objectName: "deckCardDue"
                        Layout.fillWidth: true
                        text: card.laterText === "" ? card.dueText
                                                    : card.dueText + " · " + card.laterText
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                }

                FilledButton {
                    objectName: "deckStartButton"
                    text: cards.deckDue.startLabel
                    iconName: "replay"
                    busy: cards.deckDue.starting
                    enabled: !cards.deckDue.starting
                    accessibleName: card.startName
                    onClicked: cards.deckDue.start(card.index)
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// "Herhalen": the study deck in numbers and what falls due in the next 14 days, as bars. The
// chart takes the focus; the arrow keys, a pointer or a tap pick a day, whose count the line
// under it shows and a screen reader hears.
AppCard {
    id: card

    readonly property DeckForecastState forecast: DeckForecastState {
        objectName: "deckForecastState"
        scope: SessionScope
        // Hidden with its page or tab, it counts nothing until it shows again.
        onScreen: card.parent !== null && card.parent.visible
    }

    objectName: "deckForecastCard"
    visible: forecast.shown

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Herhalen")
        }

        BodyText {
            objectName: "deckNumbers"
            Layout.fillWidth: true
            text: card.forecast.numbersText
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }

        DeckForecastPainter {
            id: painter

            objectName: "deckForecastChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            chart: card.forecast
            activeFocusOnTab: true
            Accessible.role: Accessible.Chart
            Accessible.name: card.forecast.spokenName
            Accessible.description: card.forecast.spokenHint
            Accessible.focusable: true
            Keys.onPressed: event => {
                event.accepted = card.forecast.moveHighlight(event.key);
            }
            onActiveFocusChanged: {
                if (!activeFocus)
                    card.forecast.highlight(-1);
            }

            HoverHandler {
                onPointChanged: {
                    if (hovered)
                        painter.hover(point.position.x, point.position.y);
                }
                onHoveredChanged: {
                    if (!hovered && !painter.activeFocus)
                        card.forecast.highlight(-1);
                }
            }

            TapHandler {
                onTapped: painter.tap(point.position.x, point.position.y)
            }

            FocusRing {
                shown: painter.activeFocus
                controlRadius: 6
            }
        }

        CaptionText {
            objectName: "deckForecastDay"
            Layout.fillWidth: true
            // Keeps its line, so that the card does not jump as the highlight comes and goes.
            text: card.forecast.highlighted >= 0 ? card.forecast.highlightText : " "
            color: Theme.textSecondary
            // The chart says it already.
            Accessible.ignored: true
        }
    }
}

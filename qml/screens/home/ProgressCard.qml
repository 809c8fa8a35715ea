import QtQuick
import QtQuick.Layouts
import Veltora

// "Voortgang": the filtered results over time, with the trend in one line above the chart and
// the products' colours under it. The chart takes the focus; the arrow keys, a pointer or a
// tap pick a point, whose text the tip shows and a screen reader hears.
AppCard {
    id: card

    required property ProgressChartState chart
    property real chartHeight: 180
    // Keeps the card's room while it is hidden anyway, so that what lays out below it does
    // so once, for the card that comes.
    property bool keepsRoom

    objectName: "progressCard"
    visible: chart.shown || keepsRoom

    ColumnLayout {
        spacing: 12

        SectionTitle {
            Layout.fillWidth: true
            title: qsTr("Voortgang")
        }

        BodyText {
            objectName: "trend"
            Layout.fillWidth: true
            text: card.chart.trend
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }

        ProgressChartPainter {
            id: painter

            objectName: "progressChart"
            Layout.fillWidth: true
            Layout.preferredHeight: card.chartHeight
            chart: card.chart
            tipSize: Qt.size(tip.width, tip.height)
            activeFocusOnTab: true
            Accessible.role: Accessible.Chart
            Accessible.name: card.chart.spokenName
            Accessible.description: card.chart.spokenHint
            Accessible.focusable: true
            Keys.onPressed: event => {
                event.accepted = card.chart.moveHighlight(event.key);
            }
            // The picked point takes the focus to be said (SpokenFocus); keys still reach the
            // chart through it, and the pick goes when the focus leaves both.
            function keepPickWithFocus() {
                if (!painter.activeFocus && !pointSpoken.activeFocus)
                    card.chart.highlight(-1);
            }

            onActiveFocusChanged: keepPickWithFocus()

            HoverHandler {
                onPointChanged: {
                    if (hovered)
                        painter.hover(point.position.x, point.position.y);
                }
                onHoveredChanged: {
                    if (!hovered)
                        painter.hoverEnded();
                }
            }

            TapHandler {
                onTapped: painter.tap(point.position.x, point.position.y)
            }

            FocusRing {
                shown: painter.activeFocus
                controlRadius: 6
            }

            Rectangle {
                id: tip

                objectName: "chartTip"
                x: painter.tipPosition.x
                y: painter.tipPosition.y
                width: Math.min(tipText.implicitWidth + 16, painter.width)
                height: tipText.implicitHeight + 10
                visible: card.chart.highlighted >= 0
                radius: 8
                color: Theme.ink

                CaptionText {
                    id: tipText

                    anchors.fill: parent
                    anchors.margins: 5
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: card.chart.highlightText
                    color: Theme.textOnColor
                    wrapMode: Text.Wrap
                    // Said by the item below.
                    Accessible.ignored: true
                }

                SpokenFocus {
                    id: pointSpoken

                    objectName: "pointSpoken"
                    anchors.fill: parent
                    text: card.chart.highlightText
                    interrupts: true
                    onActiveFocusChanged: painter.keepPickWithFocus()
                }
            }
        }

        Flow {
            objectName: "legend"
            Layout.fillWidth: true
            spacing: 16

            Repeater {
                model: card.chart.lines

                Row {
                    id: entry

                    required property var modelData

                    spacing: 6

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: entry.modelData.color
                    }

                    CaptionText {
                        text: entry.modelData.name
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                    }
                }
            }

            // Filled points passed, hollow ones did not.
            Repeater {
                model: card.chart.pointLegend

                Row {
                    id: fill

                    required property var modelData

                    objectName: fill.modelData.filled ? "legendFilled" : "legendHollow"
                    spacing: 6

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: fill.modelData.filled ? Theme.textSecondary : Theme.surface
                        border.color: Theme.textSecondary
                        border.width: 2
                    }

                    CaptionText {
                        text: fill.modelData.text
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora
import "../quiz" as QuizParts

// Before a mock exam is handed in: the counts, the grid of every question (a cell opens its
// question), the time left, "Terug naar de vragen" and "Inleveren".
ScreenPage {
    id: page

    objectName: "examOverviewScreen"
    required property ExamOverviewState screenState

    function confirmWindowClose(): bool {
        return page.screenState.confirmWindowClose();
    }

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: BackBar {
        heading: qsTr("Overzicht")
        onBack: page.screenState.backToQuestions()
    }

    // The grid takes the height the rest leaves and scrolls itself, so that it makes only the
    // cells in view, also of a test of thousands of questions. Where the window is too low for
    // the rest and the grid at its least, the page scrolls as a whole.
    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        PageBody {
            id: body

            width: scroller.width
            height: Math.max(scroller.height, implicitHeight - cells.Layout.preferredHeight
                                              + cells.Layout.minimumHeight)
            maxWidth: 760

            ColumnLayout {
                spacing: 16

                PageHeader {
                    objectName: "pageHeader"
                    Layout.fillWidth: true
                    title: qsTr("Alles nagekeken?")
                    subtitle: page.screenState.openText
                    // Said as the page appears; Tab goes on past the grid to the safe way back
                    // before the hand-in.
                    spoken: page.screenState.arrivalSpoken
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    StatTile {
                        objectName: "answeredTile"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: CommonTexts.answered
                        value: page.screenState.answeredCount
                    }

                    StatTile {
                        objectName: "unansweredTile"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: CommonTexts.unanswered
                        value: page.screenState.unansweredCount
                    }

                    StatTile {
                        objectName: "markedTile"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: CommonTexts.marked
                        value: page.screenState.markedCount
                    }
                }

                Rectangle {
                    objectName: "timeLeft"
                    readonly property var colors: Tones.of(page.screenState.timeTone)

                    Layout.fillWidth: true
                    visible: page.screenState.timed
                    implicitHeight: timeRow.implicitHeight + 20
                    radius: 12
                    color: colors.fill
                    Accessible.role: Accessible.StaticText
                    Accessible.name: page.screenState.timeLeftName

                    Row {
                        id: timeRow

                        anchors.centerIn: parent
                        spacing: 8

                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "timer"
                            size: 20
                            color: parent.parent.colors.text
                        }

                        LeadText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.screenState.timeLeftText
                            color: parent.parent.colors.text
                            weight: Font.Bold
                            Accessible.ignored: true
                        }
                    }
                }

                AppCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumHeight: implicitHeight

                    ColumnLayout {
                        spacing: 12

                        TitleText {
                            text: CommonTexts.allQuestions
                            display: true
                            size: 20
                        }

                        // Every row, counted from the width alone.
                        GridView {
                            id: cells

                            readonly property real rowsHeight: Math.ceil(count / Math.max(1, Math.floor((width - 2 * ringRoom) / cellWidth)))
                                                               * cellHeight + 2 * ringRoom
                            // Room at the edges for a cell's focus ring, which the clip would cut.
                            readonly property real ringRoom: 4

                            objectName: "grid"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.minimumHeight: Math.min(rowsHeight, 96)
                            Layout.preferredHeight: rowsHeight
                            clip: true
                            // Cells are made as they scroll in; none ahead of time delays the page's
                            // first frame.
                            cacheBuffer: 0
                            boundsBehavior: Flickable.StopAtBounds
                            cellWidth: Math.round(46 * TextSize.scale)
                            cellHeight: cellWidth
                            leftMargin: ringRoom
                            rightMargin: ringRoom
                            topMargin: ringRoom
                            bottomMargin: ringRoom
                            activeFocusOnTab: true
                            keyNavigationEnabled: true
                            model: page.screenState.grid
                            Accessible.role: Accessible.List
                            Accessible.name: CommonTexts.allQuestions

                            // Return and Enter open the cell's question like Space and a click.
                            delegate: QuizParts.GridCell {
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: page.screenState.open(index)
                            }
                        }

                        Flow {
                            objectName: "legend"
                            Layout.fillWidth: true
                            spacing: 14

                            Repeater {
                                model: page.screenState.legend
                                delegate: QuizParts.LegendEntry {}
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    OutlinedButton {
                        objectName: "backToQuestionsButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Terug naar de vragen")
                        onClicked: page.screenState.backToQuestions()
                    }

                    FilledButton {
                        objectName: "handInButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: CommonTexts.handIn
                        busy: page.screenState.busy
                        onClicked: page.screenState.handIn()
                    }
                }

                // Takes what the grid does not need, so that the buttons stay under it.
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
}

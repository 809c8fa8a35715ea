import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The scores tab: the summary tiles, the filter and the results of every site, newest first,
// with a pull-down refresh (also F5 or Ctrl+R); in the demo only a notice.
Item {
    id: tab

    readonly property bool wide: Breakpoints.isWide(Window.width, TextSize.scale)
    // The side distance of the centred page body, which the rows of the list keep too.
    readonly property real inset: Breakpoints.pageSideGap(width, 1000)
        + Breakpoints.pagePadding(Window.width, TextSize.scale)

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: tab.visible && !screenState.demo && !screenState.prompt.showing
        onActivated: screenState.reload()
    }

    // Only the demo shows it, so only the demo makes it.
    Loader {
        anchors.fill: parent
        active: screenState.demo

        sourceComponent: Flickable {
            objectName: "demoScores"
            contentWidth: width
            contentHeight: demoBody.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            PageBody {
                id: demoBody

                width: parent.width
                maxWidth: 1000

                ColumnLayout {
                    spacing: 16

                    PageHeader {
                        Layout.fillWidth: true
                        title: CommonTexts.scores
                    }

                    AppCard {
                        Layout.fillWidth: true

                        BodyText {
                            objectName: "demoNotice"
                            text: screenState.demoNotice
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    ProgressCircle {
        objectName: "scoresProgress"
        anchors.centerIn: parent
        size: 36
        visible: !screenState.demo && screenState.loadState.loading
    }

    ErrorView {
        objectName: "scoresError"
        anchors.fill: parent
        visible: !screenState.demo && screenState.loadState.failed
        message: screenState.loadState.error
        onRetry: screenState.reload()
    }

    PullDownRefresh {
        objectName: "pullDownRefresh"
        anchors.fill: parent
        visible: !screenState.demo && screenState.loadState.ready
        target: list
        onRefresh: screenState.reload()

        ListView {
            id: list

            // The origin before its last change.
            property real lastOriginY: 0

            // Moves the focus to the row at `index`, building it first; false past the end.
            function focusRow(index) {
                if (index >= count)
                    return false;
                positionViewAtIndex(index, ListView.Contain);
                itemAtIndex(index).takeFocus();
                return true;
            }

            objectName: "scoresList"
            anchors.fill: parent
            clip: true
            model: screenState.results
            // Rows are made as they scroll into view: rows made ahead of it held up the first
            // frame of the list.
            cacheBuffer: 0
            // No current row: a row that became current would take the focus from wherever it
            // is in the header, such as the chart with a point picked.
            currentIndex: -1
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            bottomMargin: tab.wide ? 24 : 16
            ScrollBar.vertical: ScrollBar {}
            // The header grows upwards when the chart comes with the results or the weakest
            // subject's card after them: a list that showed its top then keeps showing it.
            onOriginYChanged: {
                if (contentY <= lastOriginY && !moving)
                    positionViewAtBeginning();
                lastOriginY = originY;
            }

            header: PageBody {
                width: list.width
                maxWidth: 1000
                // The rows follow closely; the empty text is the end of the page.
                bottomPadding: screenState.empty ? padding : 16

                ColumnLayout {
                    spacing: 16

                    PageHeader {
                        Layout.fillWidth: true
                        title: CommonTexts.scores
                        subtitle: qsTr("Al je oefeningen en proefexamens.")
                        // Shown once the results are in, and said then.
                        spoken: screenState.arrivalSpoken
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        StatTile {
                            objectName: "countTile"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            label: qsTr("Gemaakt")
                            value: screenState.countText
                            color: Theme.ink
                            Accessible.name: screenState.spokenCount
                        }

                        StatTile {
                            objectName: "averageTile"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            label: qsTr("Gemiddelde score")
                            value: screenState.averageText
                            color: Theme.brandRed
                            Accessible.name: screenState.spokenAverage
                        }

                        StatTile {
                            objectName: "examsTile"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            label: qsTr("Examens voldoende")
                            value: screenState.examsText
                            color: Theme.green
                            Accessible.name: screenState.spokenExams
                        }
                    }

                    SegmentedButton {
                        objectName: "filter"
                        model: screenState.filters
                        current: screenState.filter
                        onChosen: value => screenState.chooseFilter(value)
                    }

                    WeakestSubjectCard {
                        Layout.fillWidth: true
                        weakest: screenState.weakest
                    }

                    // The list is hidden while the results come; the card they bring is laid out
                    // then already, so that the list makes only the rows that will show below it.
                    ProgressCard {
                        Layout.fillWidth: true
                        chart: screenState.chart
                        chartHeight: tab.wide ? 220 : 180
                        keepsRoom: screenState.loadState.loading
                    }

                    DeckForecastCard {
                        Layout.fillWidth: true
                    }

                    AppCard {
                        objectName: "noResults"
                        Layout.fillWidth: true
                        visible: screenState.empty

                        BodyText {
                            text: qsTr("Nog geen resultaten. Maak een oefening of examen om je score te zien.")
                            color: Theme.textMuted
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            delegate: ResultRow {
                width: list.width
                inset: tab.inset
                isLast: index === list.count - 1
                onOpenRequested: screenState.open(userTestId)
                onDeleteRequested: screenState.requestDelete(userTestId)
            }
        }
    }

    // Most visits delete nothing.
    ConfirmDialogOnDemand {
        dialogName: "deleteDialog"
        prompt: screenState.prompt
    }

    // Declared last, so that it is completed first: the results are asked for before the rest
    // of the tab has been built, which then is built while they come.
    ScoresTabState {
        id: screenState

        objectName: "scoresState"
        scope: SessionScope
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// "Alle vragen": the numbered grid of every question (built lazily, it scrolls itself), its
// legend, "Eerste open vraag", "Eerste gemarkeerde vraag" and the round's finishing button.
// `afterTap` runs after each of its actions: it gives the focus back to the question (and closes
// the sheet).
ColumnLayout {
    id: overview

    required property QuizScreenState screenState
    property var afterTap: function () {}
    // Its height with the grid at its least: a column that scrolls as a whole gives it this
    // much at least and the grid what is left, scrolling itself so that it makes only the
    // cells in view, also of a test of thousands of questions.
    readonly property real leastHeight: implicitHeight - cells.Layout.preferredHeight
                                        + cells.Layout.minimumHeight

    spacing: 12

    TitleText {
        text: CommonTexts.allQuestions
        display: true
        size: 20
    }

    DetailText {
        objectName: "overviewAnswered"
        text: overview.screenState.answeredText
        color: Theme.textMuted
    }

    GridView {
        id: cells

        // Every row, counted from the width alone: the content height of a grid that makes its
        // cells as they scroll in moves with its own height, which the column follows.
        readonly property real rowsHeight: Math.ceil(count / Math.max(1, Math.floor((width - 2 * ringRoom) / cellWidth)))
                                           * cellHeight + 2 * ringRoom
        // Room at the edges for a cell's focus ring, which the grid's clip would cut.
        readonly property real ringRoom: 4

        objectName: "grid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Math.min(rowsHeight, 96)
        Layout.preferredHeight: rowsHeight
        clip: true
        cellWidth: Math.round(46 * TextSize.scale)
        cellHeight: cellWidth
        leftMargin: ringRoom
        rightMargin: ringRoom
        topMargin: ringRoom
        bottomMargin: ringRoom
        // Cells are made as they scroll in; none ahead of time delays the page's first frame.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        currentIndex: overview.screenState.index
        model: overview.screenState.grid
        Accessible.role: Accessible.List
        Accessible.name: CommonTexts.allQuestions

        // Return and Enter open the cell's question like Space and a click; none of them reaches
        // the page, where Return on the last question hands in.
        delegate: GridCell {
            objectName: "gridCell"
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                overview.screenState.go(index);
                overview.afterTap();
            }
        }
    }

    // Measured on one line by QuizScreen, with the same spacing.
    Flow {
        objectName: "legend"
        Layout.fillWidth: true
        spacing: 14

        Repeater {
            model: overview.screenState.legend
            delegate: LegendEntry {}
        }
    }

    OutlinedButton {
        objectName: "firstOpenButton"
        Layout.fillWidth: true
        text: qsTr("Eerste open vraag")
        enabled: !overview.screenState.allAnswered
        onClicked: {
            overview.screenState.goToFirstUnanswered();
            overview.afterTap();
        }
    }

    OutlinedButton {
        objectName: "firstMarkedButton"
        Layout.fillWidth: true
        visible: overview.screenState.marking
        text: qsTr("Eerste gemarkeerde vraag")
        enabled: overview.screenState.anyMarked
        onClicked: {
            overview.screenState.goToFirstMarked();
            overview.afterTap();
        }
    }

    FilledButton {
        objectName: "overviewFinishButton"
        Layout.fillWidth: true
        text: overview.screenState.overviewFinishLabel
        enabled: !overview.screenState.busy
        onClicked: {
            overview.afterTap();
            overview.screenState.finish();
        }
    }
}

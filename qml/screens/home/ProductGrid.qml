pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Veltora

// The product cards below the `header`, in lines of `columns` equal-width cells in the model's
// order, inset like a page body; only the lines in sight (and a little ahead) are made, so a
// list of any length costs what a screenful does. With more than one column the cards of a
// line are as high as the tallest of them, and the missing cells of a last line stay empty.
ListView {
    id: grid

    property ProductListModel products
    property int columns: 1
    readonly property real gap: 16
    // The cards' distance from the view's sides, and the width they share.
    readonly property real inset: Breakpoints.pageSideGap(width, 1000)
        + Breakpoints.pagePadding(Window.width, TextSize.scale)
    readonly property real lineWidth: width - 2 * inset
    readonly property real cellWidth: (lineWidth - (columns - 1) * gap) / columns
    // The origin before its last change.
    property real lastOriginY: 0

    // The card of that product row asked for a setup.
    signal opened(int row, bool exam)

    // Keeps the lines in the order they show for Tab, however they were made: a line made
    // when scrolled back up would otherwise come last.
    function placeInTabOrder(line) {
        const next = itemAtIndex(line.index + 1);
        const previous = itemAtIndex(line.index - 1);
        if (next)
            TabOrder.placeBefore(line, next);
        else if (previous)
            TabOrder.placeAfter(line, previous);
        else if (headerItem)
            TabOrder.placeAfter(line, headerItem);
    }

    clip: true
    spacing: gap
    boundsBehavior: Flickable.StopAtBounds
    bottomMargin: count > 0 ? Breakpoints.pagePadding(Window.width, TextSize.scale) : 0
    // Lines this near the view are made at once when it moves, not later like those of the
    // cache: the line after (or before) the one Tab scrolled into sight is then there for the
    // next Tab.
    displayMarginBeginning: height / 2
    displayMarginEnd: height / 2
    // No current line: one that became current would take the focus from the header.
    currentIndex: -1
    ScrollBar.vertical: ScrollBar {}
    // The header grows upwards when the open test's card or the deck's cards come: a list that
    // showed its top (within the pixel it may be rounded off by) then keeps showing it.
    onOriginYChanged: {
        if (contentY <= lastOriginY + 1 && !moving)
            positionViewAtBeginning();
        lastOriginY = originY;
    }

    model: GroupedRowsModel {
        source: grid.products
        columns: grid.columns
    }

    delegate: FocusScope {
        id: line

        required property int index
        required property var cells
        // The height of its tallest card.
        readonly property real tallest: {
            let height = 0;
            for (let i = 0; i < lineCards.count; ++i) {
                const card = lineCards.itemAt(i);
                if (card)
                    height = Math.max(height, card.implicitHeight);
            }
            return height;
        }

        x: grid.inset
        width: grid.lineWidth
        height: tallest
        Component.onCompleted: grid.placeInTabOrder(line)
        // A card reached by Tab is scrolled into sight.
        onActiveFocusChanged: {
            if (activeFocus)
                grid.positionViewAtIndex(index, ListView.Contain);
        }

        Row {
            spacing: grid.gap

            Repeater {
                id: lineCards

                model: line.cells

                ProductCard {
                    required property var modelData

                    objectName: "productCard"
                    width: grid.cellWidth
                    height: fill ? line.tallest : implicitHeight
                    fill: grid.columns > 1
                    name: modelData.name
                    imageUrl: modelData.imageUrl
                    details: modelData.details
                    canDoExam: modelData.canDoExam
                    onChosen: exam => grid.opened(modelData.index, exam)
                }
            }
        }
    }
}

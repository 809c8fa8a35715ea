pragma ComponentBehavior: Bound
import QtQuick
import Veltora

// The product cards in rows of `columns` equal-width cells, in the model's order. With more
// than one column the cards of a row are as high as the tallest of them, and the missing
// cells of a last row stay empty.
Grid {
    id: grid

    property ProductListModel products
    readonly property real gap: 16
    readonly property real cellWidth: (width - (columns - 1) * gap) / columns

    // The card of that row asked for a setup.
    signal opened(int row, bool exam)

    // The height of the tallest card in the row of the card at `index`.
    function rowHeight(index) {
        const first = index - index % columns;
        let height = 0;
        for (let i = first; i < Math.min(first + columns, cards.count); ++i) {
            const card = cards.itemAt(i);
            if (card)
                height = Math.max(height, card.implicitHeight);
        }
        return height;
    }

    columns: 1
    spacing: gap

    Repeater {
        id: cards

        model: grid.products

        ProductCard {
            required property int index

            objectName: "productCard"
            width: grid.cellWidth
            height: fill ? grid.rowHeight(index) : implicitHeight
            fill: grid.columns > 1
            onChosen: exam => grid.opened(index, exam)
        }
    }
}

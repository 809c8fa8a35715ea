pragma ComponentBehavior: Bound
import QtQuick

// The product cards in rows of `columns` equal-width cells, in list order. With more than one
// column the cards of a row are as high as the tallest of them, and the missing cells of a
// last row stay empty.
Column {
    id: grid

    property var products: []
    property int columns: 1

    readonly property real gap: 16
    readonly property real cellWidth: (width - (columns - 1) * gap) / columns

    spacing: gap

    Repeater {
        model: Math.ceil(grid.products.length / grid.columns)

        Row {
            id: row

            required property int index

            readonly property real tallest: {
                let height = 0
                for (let i = 0; i < cards.count; ++i) {
                    const card = cards.itemAt(i)
                    if (card)
                        height = Math.max(height, card.implicitHeight)
                }
                return height
            }

            spacing: grid.gap

            Repeater {
                id: cards

                model: grid.products.slice(row.index * grid.columns, (row.index + 1) * grid.columns)

                ProductCard {
                    required property var modelData

                    objectName: "productCard"
                    width: grid.cellWidth
                    height: fill ? row.tallest : implicitHeight
                    product: modelData
                    fill: grid.columns > 1
                }
            }
        }
    }
}

import QtQuick
import Veltora

// Three tiles of equal width: right, wrong, and the time with the seconds per question.
Row {
    id: tiles

    required property ResultScreenState screenState

    readonly property real tileWidth: (width - 2 * spacing) / 3
    readonly property real tileHeight: Math.max(right.implicitHeight, wrong.implicitHeight,
                                                time.implicitHeight)

    objectName: "tiles"
    spacing: 12

    StatTile {
        id: right

        objectName: "correctTile"
        width: tiles.tileWidth
        height: tiles.tileHeight
        value: tiles.screenState.correctValue
        label: CommonTexts.right
        color: Theme.green
    }

    StatTile {
        id: wrong

        objectName: "wrongTile"
        width: tiles.tileWidth
        height: tiles.tileHeight
        value: tiles.screenState.wrongValue
        label: CommonTexts.wrong
        color: Theme.errorRed
    }

    StatTile {
        id: time

        objectName: "timeTile"
        width: tiles.tileWidth
        height: tiles.tileHeight
        value: tiles.screenState.durationValue
        label: tiles.screenState.timeLabel
        color: Theme.ink
    }
}

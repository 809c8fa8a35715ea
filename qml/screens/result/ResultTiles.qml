import QtQuick
import Veltora

// Tiles of equal width: right, wrong, not answered where that is known, and the time with the
// seconds per question.
Row {
    id: tiles

    required property ResultScreenState screenState

    readonly property int count: screenState.unansweredShown ? 4 : 3
    readonly property real tileWidth: (width - (count - 1) * spacing) / count
    readonly property real tileHeight: Math.max(right.implicitHeight, wrong.implicitHeight,
                                                unanswered.visible ? unanswered.implicitHeight : 0,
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
        id: unanswered

        objectName: "unansweredTile"
        visible: tiles.screenState.unansweredShown
        width: tiles.tileWidth
        height: tiles.tileHeight
        value: tiles.screenState.unansweredValue
        label: CommonTexts.unanswered
        color: Theme.textSecondary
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

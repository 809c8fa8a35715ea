import QtQuick
import QtQuick.Controls
import Veltora

// The reviewed questions as cards, made only as they scroll into view.
ListView {
    id: list

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    reuseItems: true
    ScrollBar.vertical: ScrollBar {}

    delegate: ReviewCard {
        width: list.width
    }
}

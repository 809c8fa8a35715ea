import QtQuick
import Veltora

// A thin bar with rounded ends: green for the share of right answers, light red for the rest,
// grey when there were no questions.
Item {
    id: bar

    property int correct
    property int total

    implicitHeight: 8

    Rectangle {
        objectName: "remainder"
        anchors.fill: parent
        radius: height / 2
        visible: ScoreBarSplit.remainderWeight(bar.correct, bar.total) > 0
        color: ScoreBarSplit.remainderColor(bar.total)
    }

    // Clipping a full-width rounded bar keeps the left end round and cuts the join square.
    Item {
        objectName: "green"
        width: bar.width * ScoreBarSplit.greenShare(bar.correct, bar.total)
        height: bar.height
        clip: true
        visible: width > 0

        Rectangle {
            width: bar.width
            height: bar.height
            radius: height / 2
            color: Theme.green
        }
    }
}

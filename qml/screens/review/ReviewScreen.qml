import QtQuick
import QtQuick.Controls
import Veltora

// Every question of a handed-in test with the given and the correct answer and the
// explanation, filtered to the wrong, the right or all questions.
ScreenPage {
    id: page

    objectName: "reviewScreen"
    required property ReviewScreenState screenState

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: BackBar {
        heading: CommonTexts.answers
        onBack: page.screenState.back()
    }

    ProgressCircle {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        size: 36
        visible: page.screenState.loadState.loading
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: page.screenState.loadState.failed
        message: page.screenState.loadState.error
        onRetry: page.screenState.retry()
    }

    ReviewList {
        id: list

        objectName: "reviewList"
        anchors.fill: parent
        visible: page.screenState.loadState.ready
        model: page.screenState.shown
        header: ReviewHeader {
            width: list.width
            screenState: page.screenState
        }
    }
}

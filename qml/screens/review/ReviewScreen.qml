import QtQuick
import QtQuick.Controls
import Veltora

// Every question of a handed-in test with the given and the correct answer and the
// explanation, filtered to the wrong, the right or all questions.
Page {
    id: page

    objectName: "reviewScreen"
    required property var detail

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: BackBar {
        heading: "Antwoorden"
        onBack: SessionScope.navigator.pop()
    }

    ReviewScreenState {
        id: reviewState

        objectName: "reviewState"
        scope: SessionScope
        detail: page.detail
    }

    ProgressCircle {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        size: 36
        visible: reviewState.loading
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: reviewState.error !== ""
        message: reviewState.error
        onRetry: reviewState.retry()
    }

    ReviewList {
        id: list

        objectName: "reviewList"
        anchors.fill: parent
        visible: reviewState.ready
        model: reviewState.shown
        header: ReviewHeader {
            width: list.width
            screenState: reviewState
        }
    }
}

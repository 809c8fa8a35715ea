import QtQuick
import QtQuick.Controls
import Veltora

// Every question of a handed-in test with the given and the correct answer and the
// explanation, filtered to the wrong, the right or all questions.
ScreenPage {
    id: page

    objectName: "reviewScreen"
    required property ReviewScreenState review

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: BackBar {
        heading: "Antwoorden"
        onBack: page.review.back()
    }

    ProgressCircle {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        size: 36
        visible: page.review.loading
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: page.review.error !== ""
        message: page.review.error
        onRetry: page.review.retry()
    }

    ReviewList {
        id: list

        objectName: "reviewList"
        anchors.fill: parent
        visible: page.review.ready
        model: page.review.shown
        header: ReviewHeader {
            width: list.width
            screenState: page.review
        }
    }
}

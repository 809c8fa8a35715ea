import QtQuick
import QtQuick.Controls
import Veltora

// Every question of a handed-in test with the given and the correct answer and the
// explanation, filtered to the wrong, the right or all questions.
ScreenPage {
    id: page

    objectName: "reviewScreen"
    required property ReviewScreenState screenState

    focus: true
    StackView.onActivated: forceActiveFocus()
    keyPage: KeyTable.Review
    Keys.onPressed: event => {
        const target = screenState.scrolledTo(event.key, list.contentY, list.height, list.originY,
                                              list.originY + list.contentHeight);
        event.accepted = !isNaN(target);
        if (event.accepted)
            list.contentY = target;
    }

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

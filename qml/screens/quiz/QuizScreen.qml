pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// Taking a test: the current question with its options and verdict, the overview of all
// questions (a side column from 1000 wide, a bottom sheet below), the clock of a timed exam
// and the hand-in. Every way back asks first when answers would be lost.
ScreenPage {
    id: screen

    objectName: "quizScreen"
    required property QuizScreenState screenState
    readonly property bool large: Breakpoints.isLarge(Window.width, TextSize.scale)

    function canGoBack(): bool {
        return screen.screenState.canGoBack();
    }

    function confirmWindowClose(): bool {
        return screen.screenState.confirmWindowClose();
    }

    // Back to where the page's keys work, as when it opened. The page itself would hand the
    // focus on to a grid cell that still holds it within the page, and the question's scroll
    // view keeps the arrow keys: its content item takes none and passes them to the page.
    function focusQuestion() {
        screen.contentItem.forceActiveFocus();
    }

    // Scrolls down as far as the verdict and its explanation need, but never past its top.
    function showVerdict() {
        const view = questionScroll.contentItem;
        const verdict = questionCard.verdict;
        const top = verdict.mapToItem(view.contentItem, 0, 0).y - 24;
        const bottom = top + verdict.height + 48;
        const end = Math.max(0, view.contentHeight - view.height);
        view.contentY = Math.min(end, Math.max(view.contentY, Math.min(top, bottom - view.height)));
    }

    // The question's SpokenFocus takes the focus as the page arrives; keys reach the page
    // through it.
    focus: true
    keyPage: KeyTable.Quiz
    Keys.onPressed: event => event.accepted = screen.screenState.handleKey(event.key)
    onLargeChanged: if (large)
        sheet.close()

    background: Rectangle {
        color: Theme.pageBackground

        // Here, not in the page's content, whose one item gives the page its size.
        FirstFrameWatch {
            id: firstFrame
        }
    }

    Connections {
        target: screen.screenState

        function onZoomRequested(url) {
            // Made the first time an image is zoomed.
            if (!zoom.item)
                zoom.setSource(Qt.resolvedUrl("ZoomDialog.qml"), { objectName: "zoomDialog" });
            zoom.item.source = url;
            zoom.item.open();
        }

        function onCloseOverlaysRequested() {
            sheet.close();
            zoom.item?.close();
        }

        function onVerdictShown() {
            verdictFollow.enabled = true;
            Qt.callLater(screen.showVerdict);
        }

        function onIndexChanged() {
            verdictFollow.enabled = false;
        }

        function onWindowCloseConfirmed() {
            screen.Window.window.close();
        }
    }

    header: AppBar {
        objectName: "appBar"

        RowLayout {
            spacing: 4

            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tooltip: CommonTexts.back
                shownTooltip: KeyShortcuts.withKey(tooltip, KeyTable.Quiz, KeyTable.Leave)
                onClicked: screen.screenState.confirmQuit()
            }

            ColumnLayout {
                spacing: 0

                TitleText {
                    objectName: "title"
                    text: screen.screenState.title
                    textFormat: Text.PlainText
                    display: true
                    size: 18
                }

                CaptionText {
                    objectName: "subtitle"
                    visible: text !== ""
                    text: screen.screenState.productName
                    textFormat: Text.PlainText
                    color: Theme.textMuted
                }
            }
        }

        actions: [
            TimerChip {
                objectName: "timerChip"
                visible: screen.screenState.timed
                text: screen.screenState.clock.text
                tone: screen.screenState.clockWarnings.tone
                accessibleName: screen.screenState.clock.accessibleName
            }
        ]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: strip.implicitHeight + 24
            color: Theme.surface

            ProgressStrip {
                id: strip

                anchors.centerIn: parent
                width: Math.min(parent.width, 1280) - 32
                positionText: screen.screenState.positionText
                answeredText: screen.screenState.answeredText
                progress: screen.screenState.progress
            }
        }

        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.large ? Math.min(parent.width, 1280) : parent.width
                spacing: 0

                ScrollView {
                    id: questionScroll

                    objectName: "questionScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    // The focus is on the question inside: the quiz's keys come before the
                    // scroll view's own arrows.
                    Keys.onPressed: event => event.accepted = screen.screenState.handleKey(event.key)

                    PageBody {
                        width: parent.width
                        maxWidth: 1000

                        QuestionCard {
                            id: questionCard

                            screenState: screen.screenState
                            viewHeight: questionScroll.height
                            viewInset: 2 * Breakpoints.pagePadding(Window.width)
                        }
                    }
                }

                // As wide as its legend on one line and as high as its content, up to the
                // page's height (then it scrolls).
                AppCard {
                    objectName: "sideColumn"
                    visible: screen.large
                    Layout.preferredWidth: Math.min(Math.max(320, Math.ceil(legendLine.implicitWidth)
                                                             + leftPadding + rightPadding), body.width * 0.4)
                    Layout.preferredHeight: (sideOverview.item?.implicitHeight ?? 0) + topPadding + bottomPadding
                    Layout.maximumHeight: body.height - Layout.topMargin - Layout.bottomMargin
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    Layout.rightMargin: 24

                    // In a short window the column scrolls as a whole, so that the legend and
                    // buttons keep their room beside a few rows of the grid; in a tall one the
                    // grid takes what is left, as in the sheet.
                    ScrollView {
                        id: sideScroll

                        objectName: "sideScroll"
                        // Its height comes from the card; one that followed the content would
                        // come back to it through the card.
                        implicitHeight: 0
                        contentWidth: availableWidth
                        contentHeight: Math.max(sideOverview.item?.leastHeight ?? 0, availableHeight)

                        // Made after the page's first frame, in slices between frames: the grid
                        // is the larger part of the page, and the question shows without waiting
                        // for it. Loaders here load by address: a component of this file (bound
                        // to it) cannot be made later or asynchronously by a Loader.
                        Loader {
                            id: sideOverview

                            objectName: "sideOverview"
                            width: sideScroll.contentWidth
                            height: sideScroll.contentHeight
                            active: screen.large && firstFrame.shown
                            asynchronous: true
                            Component.onCompleted: setSource(Qt.resolvedUrl("QuestionOverview.qml"), {
                                screenState: screen.screenState,
                                afterTap: () => screen.focusQuestion()
                            })
                        }
                    }
                }
            }

            Rectangle {
                objectName: "busyLayer"
                anchors.fill: parent
                visible: screen.screenState.busy
                color: Theme.busyVeil

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    preventStealing: true
                    onWheel: wheel => wheel.accepted = true
                }

                // Made only while the page is busy.
                Loader {
                    anchors.centerIn: parent
                    active: screen.screenState.busy
                    Component.onCompleted: setSource(Qt.resolvedUrl("../../controls/ProgressCircle.qml"),
                                                     { size: 40 })
                }
            }
        }

        BottomBar {
            objectName: "bottomBar"
            Layout.fillWidth: true
            screenState: screen.screenState
            large: screen.large
            onOverviewRequested: sheet.open()
        }
    }

    Drawer {
        id: sheet

        objectName: "overviewSheet"
        edge: Qt.BottomEdge
        width: screen.Window.width
        height: Math.min(screen.Window.height * 0.8, 640)
        modal: true
        interactive: visible
        focus: true
        onClosed: screen.focusQuestion()

        background: Rectangle {
            color: Theme.surface
            radius: 20
        }

        // Made when the sheet first opens: most quizzes in a wide window never open it.
        onAboutToShow: {
            if (sheetOverview.status === Loader.Null)
                sheetOverview.setSource(Qt.resolvedUrl("QuestionOverview.qml"), {
                    screenState: screen.screenState,
                    afterTap: () => sheet.close()
                });
        }

        Loader {
            id: sheetOverview

            anchors.fill: parent
            anchors.margins: 20
        }
    }

    ConfirmDialog {
        objectName: "quizDialog"
        prompt: screen.screenState.prompt
        onClosed: screen.forceActiveFocus()
    }

    Loader {
        id: zoom
    }

    // The grid's legend on one line, unseen, for the width of the side column. Made with the
    // page, not with the column's overview after the first frame: a column that widened then
    // sets the question's scroll view swinging between two widths.
    Row {
        id: legendLine

        visible: false
        spacing: 14

        Repeater {
            model: screen.screenState.legend
            delegate: LegendEntry {}
        }
    }

    // The card makes room for the verdict over a frame or two (its explanation wraps once laid
    // out); the view follows until the student scrolls or moves on.
    Connections {
        id: verdictFollow

        target: questionScroll.contentItem
        enabled: false

        function onContentHeightChanged() {
            Qt.callLater(screen.showVerdict);
        }

        function onMovementStarted() {
            verdictFollow.enabled = false;
        }
    }

    Connections {
        target: zoom.item

        function onClosed() {
            screen.forceActiveFocus();
        }
    }
}

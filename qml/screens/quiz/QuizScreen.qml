pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// Taking a test: the current question with its options and verdict, the overview of all
// questions (a side column from 1000 wide, a bottom sheet below), the clock of a timed exam
// and the hand-in. Every way back asks first when answers would be lost.
Page {
    id: screen

    objectName: "quizScreen"
    property var test
    property var questions
    property string productName
    readonly property bool large: Breakpoints.isLarge(Window.width)
    readonly property alias quizState: quiz

    // Asked by the page stack before a back action.
    function canGoBack() {
        if (quiz.mayLeave)
            return true;
        quiz.confirmQuit();
        return false;
    }

    // Asked by the window before it closes.
    function confirmWindowClose() {
        return quiz.confirmWindowClose();
    }

    focus: true
    StackView.onActivated: forceActiveFocus()
    Keys.onPressed: event => event.accepted = quiz.handleKey(event.key)
    onLargeChanged: if (large)
        sheet.close()

    background: Rectangle {
        color: Theme.pageBackground
    }

    QuizScreenState {
        id: quiz

        objectName: "quizState"
        scope: SessionScope
        test: screen.test
        questions: screen.questions
        productName: screen.productName

        onDialogChanged: {
            if (dialogOpen)
                dialog.open();
            else
                dialog.close();
        }
        onZoomRequested: url => {
            zoomDialog.source = url;
            zoomDialog.open();
        }
        onCloseOverlaysRequested: {
            sheet.close();
            zoomDialog.close();
        }
        onWindowCloseConfirmed: screen.Window.window.close()
    }

    header: AppBar {
        objectName: "appBar"

        RowLayout {
            spacing: 4

            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tooltip: "Terug"
                onClicked: quiz.confirmQuit()
            }

            ColumnLayout {
                spacing: 0

                Text {
                    objectName: "title"
                    text: quiz.title
                    color: Theme.ink
                    font.family: Theme.displayFamily
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }

                Text {
                    objectName: "subtitle"
                    visible: text !== ""
                    text: quiz.productName
                    textFormat: Text.PlainText
                    color: Theme.textMuted
                    font.family: Theme.bodyFamily
                    font.pixelSize: 12
                }
            }
        }

        actions: [
            TimerChip {
                objectName: "timerChip"
                visible: quiz.timed
                text: quiz.clockText
                warning: quiz.clockWarning
                accessibleName: quiz.clockAccessibleName
            }
        ]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: strip.implicitHeight + 24
            color: "white"

            ProgressStrip {
                id: strip

                anchors.centerIn: parent
                width: Math.min(parent.width, 1280) - 32
                positionText: quiz.positionText
                answeredText: quiz.answeredText
                progress: quiz.progress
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
                    objectName: "questionScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth

                    PageBody {
                        width: parent.width
                        maxWidth: 1000

                        QuestionCard {
                            quiz: quiz
                        }
                    }
                }

                AppCard {
                    objectName: "sideColumn"
                    visible: screen.large
                    Layout.preferredWidth: 320
                    Layout.fillHeight: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    Layout.rightMargin: 24

                    QuestionOverview {
                        quiz: quiz
                    }
                }
            }

            Rectangle {
                objectName: "busyLayer"
                anchors.fill: parent
                visible: quiz.busy
                color: Qt.rgba(1, 1, 1, 102 / 255)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    preventStealing: true
                    onWheel: wheel => wheel.accepted = true
                }

                ProgressCircle {
                    anchors.centerIn: parent
                    size: 40
                }
            }
        }

        QuizBottomBar {
            objectName: "bottomBar"
            Layout.fillWidth: true
            quiz: quiz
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

        background: Rectangle {
            color: "white"
            radius: 20
        }

        QuestionOverview {
            anchors.fill: parent
            anchors.margins: 20
            quiz: quiz
            afterTap: function () {
                sheet.close();
            }
        }
    }

    QuizDialog {
        id: dialog

        objectName: "quizDialog"
        quiz: quiz
        onClosed: screen.forceActiveFocus()
    }

    ZoomDialog {
        id: zoomDialog

        objectName: "zoomDialog"
        onClosed: screen.forceActiveFocus()
    }
}

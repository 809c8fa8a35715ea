pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The setup of a test for one product: its kind, the subjects or the exam, the number of
// questions, and the start; the summary beside the content from 1000 wide, a bottom bar
// below that.
ScreenPage {
    id: screen

    objectName: "setupScreen"
    required property SetupScreenState screenState
    readonly property bool large: Breakpoints.isLarge(Window.width, TextSize.scale)

    // Shown again (back from the quiz or its result): from the top, as first opened.
    StackView.onActivating: scroller.contentY = scroller.originY

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: AppBar {
        RowLayout {
            spacing: 4

            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tooltip: CommonTexts.back
                onClicked: screen.screenState.back()
            }

            DisplayText {
                text: qsTr("Nieuwe sessie")
                heading: true
                size: 20

                SpokenFocus {
                    objectName: "setupSpoken"
                    anchors.fill: parent
                    text: screen.screenState.arrivalSpoken
                }
            }
        }
    }

    ProgressCircle {
        objectName: "loadProgress"
        anchors.centerIn: parent
        size: 36
        visible: screen.screenState.loadState.loading
    }

    ErrorView {
        objectName: "loadError"
        anchors.fill: parent
        visible: screen.screenState.loadState.failed
        message: screen.screenState.loadState.error
        onRetry: screen.screenState.retry()
    }

    Flickable {
        id: scroller

        objectName: "content"
        visible: screen.screenState.loadState.ready
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom
        contentWidth: width
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        PageBody {
            id: body

            width: scroller.width
            maxWidth: screen.large ? 1100 : 1000

            RowLayout {
                id: columns

                spacing: 24

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 16

                    PageHeader {
                        Layout.fillWidth: true
                        title: screen.screenState.productName
                        subtitle: qsTr("Stel je oefening of proefexamen in en start.")
                    }

                    TypeCard {
                        Layout.fillWidth: true
                        screenState: screen.screenState
                    }

                    ExamCard {
                        objectName: "examCard"
                        Layout.fillWidth: true
                        visible: screen.screenState.exam
                        screenState: screen.screenState
                    }

                    SubjectsCard {
                        objectName: "subjectsCard"
                        Layout.fillWidth: true
                        visible: !screen.screenState.exam
                        screenState: screen.screenState
                    }

                    NumberCard {
                        objectName: "numberCard"
                        Layout.fillWidth: true
                        visible: !screen.screenState.exam
                        screenState: screen.screenState
                    }
                }

                // It stays in sight with its start button while the content scrolls, within
                // the content's height; moved, not laid out again, on every scroll step.
                SummaryCard {
                    id: summary

                    objectName: "summaryCard"
                    Layout.preferredWidth: 320
                    Layout.alignment: Qt.AlignTop
                    visible: screen.large
                    screenState: screen.screenState

                    transform: Translate {
                        y: Math.max(0, Math.min(scroller.contentY - columns.y + 16,
                                                columns.height - summary.height))
                    }
                }
            }
        }
    }

    BottomBar {
        id: bottomBar

        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: screen.screenState.loadState.ready && !screen.large
        screenState: screen.screenState
    }

    ConfirmDialog {
        objectName: "throwAwayDialog"
        prompt: screen.screenState.prompt
    }
}

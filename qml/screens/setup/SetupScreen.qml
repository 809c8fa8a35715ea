pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The setup of a test for one product: its kind, the subjects or the exam, the number of
// questions, and the start; the summary beside the content from 1000 wide, a bottom bar
// below that.
Page {
    id: screen

    objectName: "setupScreen"
    required property var product
    required property bool openAsExam
    readonly property bool large: Breakpoints.isLarge(Window.width)

    background: Rectangle {
        color: Theme.pageBackground
    }

    SetupScreenState {
        id: screenState

        objectName: "setupState"
        scope: SessionScope
        product: screen.product
        openAsExam: screen.openAsExam
    }

    header: AppBar {
        RowLayout {
            spacing: 4

            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tooltip: "Terug"
                onClicked: SessionScope.navigator.pop()
            }

            DisplayText {
                text: "Nieuwe sessie"
                size: 20
            }
        }
    }

    ProgressCircle {
        objectName: "loadProgress"
        anchors.centerIn: parent
        size: 36
        visible: !screenState.loaded && screenState.loadError === ""
    }

    ErrorView {
        objectName: "loadError"
        anchors.fill: parent
        visible: screenState.loadError !== ""
        message: screenState.loadError
        onRetry: screenState.retry()
    }

    Flickable {
        id: scroller

        objectName: "content"
        visible: screenState.loaded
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
                spacing: 24

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 16

                    PageHeader {
                        Layout.fillWidth: true
                        title: screenState.productName
                        subtitle: "Stel je oefening of proefexamen in en start."
                    }

                    TypeCard {
                        Layout.fillWidth: true
                        setupState: screenState
                    }

                    ExamCard {
                        objectName: "examCard"
                        Layout.fillWidth: true
                        visible: screenState.exam
                        setupState: screenState
                    }

                    SetupSubjectsCard {
                        objectName: "subjectsCard"
                        Layout.fillWidth: true
                        visible: !screenState.exam
                        setupState: screenState
                    }

                    NumberCard {
                        objectName: "numberCard"
                        Layout.fillWidth: true
                        visible: !screenState.exam
                        setupState: screenState
                    }
                }

                SummaryCard {
                    objectName: "summaryCard"
                    Layout.preferredWidth: 320
                    Layout.alignment: Qt.AlignTop
                    visible: screen.large
                    setupState: screenState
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
        visible: screenState.loaded && !screen.large
        setupState: screenState
    }
}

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
    required property SetupScreenState setup
    readonly property bool large: Breakpoints.isLarge(Window.width)

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: AppBar {
        RowLayout {
            spacing: 4

            IconToolButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tooltip: "Terug"
                onClicked: screen.setup.back()
            }

            DisplayText {
                text: "Nieuwe sessie"
                heading: true
                size: 20
            }
        }
    }

    ProgressCircle {
        objectName: "loadProgress"
        anchors.centerIn: parent
        size: 36
        visible: !screen.setup.loaded && screen.setup.loadError === ""
    }

    ErrorView {
        objectName: "loadError"
        anchors.fill: parent
        visible: screen.setup.loadError !== ""
        message: screen.setup.loadError
        onRetry: screen.setup.retry()
    }

    Flickable {
        id: scroller

        objectName: "content"
        visible: screen.setup.loaded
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
                        title: screen.setup.productName
                        subtitle: "Stel je oefening of proefexamen in en start."
                    }

                    TypeCard {
                        Layout.fillWidth: true
                        setupState: screen.setup
                    }

                    ExamCard {
                        objectName: "examCard"
                        Layout.fillWidth: true
                        visible: screen.setup.exam
                        setupState: screen.setup
                    }

                    SubjectsCard {
                        objectName: "subjectsCard"
                        Layout.fillWidth: true
                        visible: !screen.setup.exam
                        setupState: screen.setup
                    }

                    NumberCard {
                        objectName: "numberCard"
                        Layout.fillWidth: true
                        visible: !screen.setup.exam
                        setupState: screen.setup
                    }
                }

                SummaryCard {
                    objectName: "summaryCard"
                    Layout.preferredWidth: 320
                    Layout.alignment: Qt.AlignTop
                    visible: screen.large
                    setupState: screen.setup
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
        visible: screen.setup.loaded && !screen.large
        setupState: screen.setup
    }

    ConfirmDialog {
        objectName: "throwAwayDialog"
        prompt: screen.setup.prompt
    }
}

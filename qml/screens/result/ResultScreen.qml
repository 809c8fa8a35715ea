pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// The outcome of one test: handed over by the quiz or loaded by its id.
// From 1000 wide the score, tiles and actions stand beside the subjects card (5 : 6).
ScreenPage {
    id: page

    objectName: "resultScreen"
    required property ResultScreenState screenState
    readonly property bool large: Breakpoints.isLarge(Window.width, TextSize.scale)

    background: Rectangle {
        color: Theme.pageBackground
    }

    header: BackBar {
        heading: qsTr("Uitslag")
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

    Flickable {
        id: scroller

        objectName: "content"
        anchors.fill: parent
        visible: page.screenState.loadState.ready
        contentWidth: width
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        PageBody {
            id: body

            width: scroller.width
            maxWidth: 1100

            ColumnLayout {
                spacing: 16

                PageHeader {
                    objectName: "pageHeader"
                    Layout.fillWidth: true
                    title: page.screenState.title
                    subtitle: page.screenState.subtitle
                }

                HandInNote {
                    Layout.fillWidth: true
                    text: page.screenState.handInNote
                }

                Item {
                    id: columns

                    readonly property real gap: 16
                    readonly property real mainWidth: page.large ? (width - gap) * 5 / 11 : width

                    Layout.fillWidth: true
                    implicitHeight: page.large
                        ? Math.max(mainColumn.implicitHeight, subjectsCard.implicitHeight)
                        : mainColumn.implicitHeight + gap + subjectsCard.implicitHeight

                    ColumnLayout {
                        id: mainColumn

                        objectName: "mainColumn"
                        width: columns.mainWidth
                        spacing: 16

                        ScoreCard {
                            Layout.fillWidth: true
                            screenState: page.screenState
                        }

                        ResultTiles {
                            Layout.fillWidth: true
                            screenState: page.screenState
                        }

                        ActionsCard {
                            Layout.fillWidth: true
                            screenState: page.screenState
                        }
                    }

                    SubjectsCard {
                        id: subjectsCard

                        objectName: "subjectsCard"
                        x: page.large ? columns.mainWidth + columns.gap : 0
                        y: page.large ? 0 : mainColumn.implicitHeight + columns.gap
                        width: page.large ? columns.width - x : columns.width
                        screenState: page.screenState
                    }
                }
            }
        }
    }
}

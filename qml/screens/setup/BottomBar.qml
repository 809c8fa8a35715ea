import QtQuick
import QtQuick.Layouts
import Veltora

// Under the content below 1000 wide: the kind of test and what it holds, and the start.
Rectangle {
    id: bar

    required property SetupScreenState screenState

    implicitHeight: row.implicitHeight + 24
    color: Theme.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.line
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            LeadText {
                Layout.fillWidth: true
                text: bar.screenState.modeTitle
                weight: Font.Bold
                elide: Text.ElideRight
            }

            DetailText {
                objectName: "summaryText"
                Layout.fillWidth: true
                text: bar.screenState.summaryText
                color: Theme.textMuted
                elide: Text.ElideRight
            }
        }

        StartButton {
            screenState: bar.screenState
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// Previous, "Alle vragen" (below 1000 wide) and next or finish.
Rectangle {
    id: bar

    required property QuizScreenState screenState
    property bool large

    signal overviewRequested

    // Taller where a large text size makes the buttons so, with room for their focus ring.
    implicitHeight: Math.max(72, buttons.implicitHeight + 24)
    color: Theme.surface

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.faintLine
    }

    RowLayout {
        id: buttons

        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1280) - 32
        spacing: 12

        IconToolButton {
            objectName: "previousButton"
            iconName: "chevron_left"
            tooltip: qsTr("Vorige vraag")
            shownTooltip: KeyShortcuts.withKey(tooltip, KeyTable.Quiz, KeyTable.Previous)
            enabled: !bar.screenState.isFirst
            opacity: enabled ? 1 : 0.4
            onClicked: bar.screenState.go(bar.screenState.index - 1)

            background: Rectangle {
                objectName: "outline"
                radius: width / 2
                color: Theme.surface
                border.width: 1.5
                border.color: Theme.line
            }
        }

        Item {
            visible: bar.large
            Layout.fillWidth: true
        }

        // Made only where they show, like the finish button after it: in a wide window this one
        // never does, and the finish button only on the last question.
        Loader {
            Layout.fillWidth: true
            active: !bar.large
            visible: active

            sourceComponent: OutlinedButton {
                objectName: "overviewButton"
                text: CommonTexts.allQuestions
                iconName: "grid_view"
                onClicked: bar.overviewRequested()
            }
        }

        Loader {
            active: bar.screenState.isLast
            visible: active

            sourceComponent: FilledButton {
                objectName: "finishButton"
                text: bar.screenState.finishLabel
                tooltip: KeyShortcuts.withKey(text, KeyTable.Quiz, KeyTable.NextOrFinish)
                enabled: !bar.screenState.busy
                onClicked: bar.screenState.finish()
            }
        }

        FilledButton {
            objectName: "nextButton"
            visible: !bar.screenState.isLast
            text: qsTr("Volgende")
            tooltip: KeyShortcuts.withKey(text, KeyTable.Quiz, KeyTable.Next)
            trailingIconName: "chevron_right"
            onClicked: bar.screenState.go(bar.screenState.index + 1)
        }
    }
}

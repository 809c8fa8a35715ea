import QtQuick
import QtQuick.Layouts
import Veltora

// Beside the content in a large window: the kind of test, what it holds, what follows, and
// the start.
AppCard {
    id: card

    required property SetupScreenState setupState

    ColumnLayout {
        spacing: 10

        DisplayText {
            Layout.fillWidth: true
            text: card.setupState.modeTitle
            size: 22
        }

        Text {
            objectName: "summaryText"
            Layout.fillWidth: true
            text: card.setupState.summaryText
            color: Theme.ink
            font.family: Theme.bodyFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        Text {
            Layout.fillWidth: true
            text: card.setupState.modeNote
            color: Theme.textMuted
            font.family: Theme.bodyFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }

        StartButton {
            Layout.fillWidth: true
            Layout.topMargin: 6
            setupState: card.setupState
        }
    }
}

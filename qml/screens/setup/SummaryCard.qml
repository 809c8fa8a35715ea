import QtQuick
import QtQuick.Layouts
import Veltora

// Beside the content in a large window: the kind of test, what it holds, what follows, and
// the start.
AppCard {
    id: card

    required property SetupScreenState screenState

    ColumnLayout {
        spacing: 10

        DisplayText {
            Layout.fillWidth: true
            text: card.screenState.modeTitle
            heading: true
            size: 22
        }

        LeadText {
            objectName: "summaryText"
            Layout.fillWidth: true
            text: card.screenState.summaryText
            weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        DetailText {
            Layout.fillWidth: true
            text: card.screenState.modeNote
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }

        StartButton {
            Layout.fillWidth: true
            Layout.topMargin: 6
            screenState: card.screenState
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// The title with the score as the service counted it, the filter, and a notice when the
// filter leaves no questions.
PageBody {
    id: header

    required property ReviewScreenState screenState

    maxWidth: 820
    bottomPadding: 16

    ColumnLayout {
        spacing: 16

        PageHeader {
            objectName: "pageHeader"
            Layout.fillWidth: true
            title: CommonTexts.answers
            subtitle: header.screenState.subtitle
        }

        ReviewFilter {
            objectName: "reviewFilter"
            Layout.alignment: Qt.AlignLeft
            current: header.screenState.filter
            segments: header.screenState.filterSegments
            onChosen: key => header.screenState.filter = key
        }

        AppCard {
            objectName: "emptySelection"
            Layout.fillWidth: true
            visible: header.screenState.selectionEmpty

            BodyText {
                text: qsTr("Geen vragen in deze selectie.")
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
        }
    }
}

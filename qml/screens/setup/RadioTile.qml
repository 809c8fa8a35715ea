import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// A main subject to take the mock exam in; a tap on the tile or its button chooses it.
Rectangle {
    id: tile

    required property SetupScreenState screenState
    required property var subjectId
    required property string name
    required property string imageUrl
    required property int questionCount
    required property bool chosen

    objectName: "radioTile"
    implicitHeight: line.implicitHeight + 16
    radius: 14
    color: chosen ? Theme.redTint : Theme.surface
    border.width: 1.5
    border.color: chosen ? Theme.brandRed : Theme.line

    MouseArea {
        anchors.fill: parent
        onClicked: tile.screenState.chooseExamMain(tile.subjectId)
    }

    FocusRing {
        shown: radio.visualFocus
        controlRadius: tile.radius
    }

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 16
        spacing: 10

        RadioButton {
            id: radio

            objectName: "examRadio"
            checked: tile.chosen
            autoExclusive: false
            onClicked: tile.screenState.chooseExamMain(tile.subjectId)
            Accessible.name: tile.name
        }

        RoundedImage {
            url: tile.imageUrl
            size: 38
            radius: 8
        }

        LeadText {
            Layout.fillWidth: true
            text: tile.name
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        DetailText {
            text: tile.questionCount
            color: Theme.textMuted
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// One main subject: its name and score with a bar; one with subjects opens on a tap, Enter
// or Space to list them, each with its own score and bar.
ColumnLayout {
    id: tile

    required property int index
    required property string name
    required property string figures
    required property string spoken
    required property bool passed
    required property int correct
    required property int total
    required property bool hasSubjects
    required property bool expanded
    required property var subjects

    signal toggleRequested

    objectName: "subjectTile"
    spacing: 8

    T.AbstractButton {
        id: header

        objectName: "tileHeader"
        Layout.fillWidth: true
        enabled: tile.hasSubjects
        focusPolicy: tile.hasSubjects ? Qt.StrongFocus : Qt.NoFocus
        implicitHeight: headerRow.implicitHeight + 8
        Accessible.role: tile.hasSubjects ? Accessible.Button : Accessible.StaticText
        Accessible.name: tile.spoken
        onClicked: tile.toggleRequested()
        Keys.onReturnPressed: tile.toggleRequested()
        Keys.onEnterPressed: tile.toggleRequested()

        contentItem: RowLayout {
            id: headerRow

            spacing: 10

            LeadText {
                objectName: "name"
                Layout.fillWidth: true
                text: tile.name
                wrapMode: Text.Wrap
                weight: Font.DemiBold
                Accessible.ignored: true
            }

            BodyText {
                objectName: "figures"
                text: tile.figures
                color: Tones.of(tile.passed ? Tones.Good : Tones.Bad).text
                weight: Font.DemiBold
                Accessible.ignored: true
            }

            AppIcon {
                objectName: "arrow"
                visible: tile.hasSubjects
                name: tile.expanded ? "expand_less" : "expand_more"
                size: 22
                color: Theme.textMuted
            }
        }

        background: Rectangle {
            radius: 8
            color: "transparent"

            FocusRing {
                shown: header.visualFocus
                controlRadius: 8
            }
        }
    }

    ScoreBar {
        Layout.fillWidth: true
        correct: tile.correct
        total: tile.total
    }

    Repeater {
        model: tile.expanded ? tile.subjects : null

        ColumnLayout {
            id: subjectRow

            required property string name
            required property string tally
            required property int correct
            required property int total

            objectName: "subjectRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            spacing: 6

            // Not a row layout: after the window narrows, a layout can keep the height the
            // wrapped name had for a moment, and the rows run into each other.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(subjectName.implicitHeight, tally.implicitHeight)

                BodyText {
                    id: subjectName

                    objectName: "subjectName"
                    width: parent.width - tally.width - 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: subjectRow.name
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }

                DetailText {
                    id: tally

                    objectName: "tally"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: subjectRow.tally
                    color: Theme.textMuted
                }
            }

            ScoreBar {
                Layout.fillWidth: true
                correct: subjectRow.correct
                total: subjectRow.total
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// A main subject of the exercise: its three-state box, image, name and counts; a tap on the
// header opens or closes the list of its subjects. One without questions offers neither.
Rectangle {
    id: tile

    required property SetupScreenState screenState
    required property var subjectId
    required property string name
    required property string imageUrl
    required property string details
    required property int checkState
    required property bool checkable
    required property bool picked
    required property bool expanded
    required property SubjectListModel subjects

    objectName: "mainSubjectTile"
    implicitHeight: column.implicitHeight + 2
    radius: 14
    color: Theme.surface
    border.width: 1.5
    border.color: picked ? Theme.brandRed : Theme.line

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 20

            MouseArea {
                objectName: "mainHeader"
                anchors.fill: parent
                enabled: tile.checkable
                onClicked: tile.screenState.toggleExpanded(tile.subjectId)
            }

            RowLayout {
                id: header

                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                spacing: 10

                AppCheckBox {
                    id: mainCheckBox

                    objectName: "mainCheckBox"
                    tristate: true
                    checkState: tile.checkState
                    enabled: tile.checkable
                    // The state decides what a change does; the box only shows it.
                    nextCheckState: function() { return checkState }
                    onClicked: tile.screenState.toggleMain(tile.subjectId)
                    Accessible.name: tile.name
                    // What the selection amounts to, read with the box.
                    Accessible.description: tile.screenState.selectionSpoken

                    CheckStateNotice {
                        box: mainCheckBox
                    }
                }

                RoundedImage {
                    url: tile.imageUrl
                    size: 38
                    radius: 8
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    LeadText {
                        objectName: "mainName"
                        Layout.fillWidth: true
                        text: tile.name
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }

                    CaptionText {
                        Layout.fillWidth: true
                        text: tile.details
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                }

                IconToolButton {
                    objectName: "expandButton"
                    visible: tile.checkable
                    iconName: tile.expanded ? "expand_less" : "expand_more"
                    iconColor: Theme.textMuted
                    tooltip: (tile.expanded ? qsTr("Verberg onderwerpen van %1")
                                            : qsTr("Toon onderwerpen van %1")).arg(tile.name)
                    onClicked: tile.screenState.toggleExpanded(tile.subjectId)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: tile.expanded
            height: 1
            color: Theme.faintLine
        }

        Repeater {
            model: tile.expanded ? tile.subjects : null

            SubjectRow {
                Layout.fillWidth: true
                screenState: tile.screenState
            }
        }
    }
}

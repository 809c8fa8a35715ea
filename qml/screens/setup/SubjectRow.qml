import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// One subject in an open main subject: a tap on the row or its box chooses or drops it.
Item {
    id: row

    required property SetupScreenState screenState
    required property var subjectId
    required property string name
    required property int questionCount
    required property bool selected
    required property bool choosable

    objectName: "subjectRow"
    implicitHeight: line.implicitHeight + 8

    MouseArea {
        anchors.fill: parent
        enabled: row.choosable
        onClicked: row.screenState.setSubjectChosen(row.subjectId, !row.selected)
    }

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: 36
        anchors.rightMargin: 16
        spacing: 8

        AppCheckBox {
            objectName: "subjectCheckBox"
            checked: row.selected
            enabled: row.choosable
            nextCheckState: function() { return checkState }
            onClicked: row.screenState.setSubjectChosen(row.subjectId, !row.selected)
            Accessible.name: row.name
            // What the selection amounts to, read with the box.
            Accessible.description: row.screenState.selectionSpoken
        }

        BodyText {
            Layout.fillWidth: true
            text: row.name
            color: row.choosable ? Theme.ink : Theme.textMuted
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        DetailText {
            text: row.questionCount
            color: Theme.textMuted
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// One answer: its label in a circle, its rich text, and a check or cross once judged. Its
// look follows `optionState`; a click chooses it while `tappable`.
T.AbstractButton {
    id: option

    required property string label
    required property string answerText
    required property string optionState
    required property bool tappable
    required property string accessibleName

    readonly property var look: ({
            normal: { line: Theme.line, fill: "white", circle: Theme.pageBackground, labelColor: Theme.textSecondary, icon: "", opacity: 1 },
            selected: { line: Theme.brandRed, fill: Theme.redTint, circle: Theme.brandRed, labelColor: "white", icon: "", opacity: 1 },
            correct: { line: Theme.green, fill: Theme.lightGreen, circle: Theme.green, labelColor: "white", icon: "check", opacity: 1 },
            wrong: { line: Theme.errorRed, fill: Theme.lightErrorRed, circle: Theme.errorRed, labelColor: "white", icon: "close", opacity: 1 },
            dimmed: { line: Theme.faintLine, fill: "white", circle: Theme.faintLine, labelColor: Theme.textMuted, icon: "", opacity: 0.6 }
        })[optionState]

    enabled: tappable
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: look.opacity
    padding: 14
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        objectName: "optionFrame"
        radius: 12
        color: option.look.fill
        border.color: option.activeFocus ? Theme.ink : option.look.line
        border.width: option.activeFocus ? 2 : 1.5

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            objectName: "optionCircle"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: option.look.circle

            Text {
                anchors.centerIn: parent
                text: option.label
                color: option.look.labelColor
                font.family: Theme.bodyFamily
                font.pixelSize: 13
                font.weight: Font.Bold
            }
        }

        HtmlText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            html: option.answerText
            Accessible.ignored: true
        }

        AppIcon {
            objectName: "optionIcon"
            visible: option.look.icon !== ""
            name: option.look.icon
            color: option.look.line
            size: 22
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// The quiz's one confirmation: shows the state's open question and answers it. Yes comes
// only from the filled button; any other way of closing it answers no.
T.Dialog {
    id: dialog

    required property QuizScreenState quiz

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true
    title: quiz.dialogTitle

    // Closing first answers nothing; what is still open once the click is handled was
    // closed without its filled button.
    onClosed: Qt.callLater(function () {
        if (dialog.quiz && dialog.quiz.dialogOpen && !dialog.visible)
            dialog.quiz.answerDialog(false);
    })

    background: Rectangle {
        radius: 28
        color: "white"
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0.08, 0.09, 0.16, 0.45)
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: dialog.quiz.dialogTitle
            color: Theme.ink
            wrapMode: Text.Wrap
            font.family: Theme.bodyFamily
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "dialogText"
            Layout.fillWidth: true
            Layout.topMargin: 14
            text: dialog.quiz.dialogText
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            font.family: Theme.bodyFamily
            font.pixelSize: 14
            lineHeight: 1.3
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 24
            spacing: 8

            TextButton {
                objectName: "cancelButton"
                visible: dialog.quiz.dialogCancelText !== ""
                text: dialog.quiz.dialogCancelText
                onClicked: dialog.quiz.answerDialog(false)
            }

            FilledButton {
                objectName: "confirmButton"
                text: dialog.quiz.dialogConfirmText
                fillColor: dialog.quiz.dialogDestructive ? Theme.errorRed : Theme.brandRed
                onClicked: dialog.quiz.answerDialog(true)
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// Shows the confirmation of a state object's prompt while it is showing, and gives it the
// student's answer: yes only from the filled confirm button; no from the cancel button, Escape
// or a click beside the dialog; the third answer, where there is one, from its red button. It
// opens with the safe button focused, so that Enter or Space never confirms by default; Return
// and Enter press the focused button, as Space does.
T.Dialog {
    id: dialog

    required property ConfirmationPrompt prompt
    readonly property string text: prompt.confirmation.text
    readonly property string cancelText: prompt.confirmation.cancelText
    readonly property string confirmText: prompt.confirmation.confirmText
    readonly property string alternativeText: prompt.confirmation.alternativeText
    readonly property color confirmColor: prompt.confirmation.destructive ? Theme.errorRed : Theme.brandRed

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420 * TextSize.scale, parent ? parent.width - 48 : 420)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true
    title: prompt.confirmation.title

    Component.onCompleted: if (prompt.showing)
        open()
    onOpened: (cancelButton.visible ? cancelButton : confirmButton).takeFocus()
    // A button's answer closes it through the prompt. Closed otherwise (Escape, a click beside
    // it), the prompt still waits once the event is handled: that is a no.
    onClosed: Qt.callLater(() => {
        if (dialog.prompt?.showing && !dialog.visible)
            dialog.prompt.answer(false);
    })

    // A screen reader names the dialog by its title (Qt does) and reads the message with it as
    // the description of the dialog's own item, the one on the accessibility bus.
    Binding {
        target: dialog.contentItem.parent
        property: "Accessible.description"
        value: dialog.text
    }

    Connections {
        target: dialog.prompt

        function onChanged() {
            if (dialog.prompt.showing)
                dialog.open();
            else
                dialog.close();
        }
    }

    background: Rectangle {
        radius: 28
        color: Theme.surface
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleText {
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            size: 22
        }

        BodyText {
            objectName: "dialogText"
            Layout.fillWidth: true
            Layout.topMargin: 14
            text: dialog.text
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }

        GridLayout {
            // In a row, or one under the other where the row is wider than the dialog (a large
            // text size in a narrow window).
            readonly property real rowWidth: (cancelButton.visible ? cancelButton.implicitWidth + columnSpacing : 0)
                                             + (alternativeButton.visible ? alternativeButton.implicitWidth + columnSpacing : 0)
                                             + confirmButton.implicitWidth

            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 24
            columns: rowWidth <= dialog.availableWidth ? 3 : 1
            columnSpacing: 8
            rowSpacing: 8

            TextButton {
                id: cancelButton

                objectName: "cancelButton"
                Layout.alignment: Qt.AlignRight
                visible: dialog.cancelText !== ""
                text: dialog.cancelText
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.prompt.answer(false)
            }

            TextButton {
                id: alternativeButton

                objectName: "alternativeButton"
                Layout.alignment: Qt.AlignRight
                visible: dialog.alternativeText !== ""
                text: dialog.alternativeText
                labelColor: Theme.errorRed
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.prompt.answerAlternative()
            }

            FilledButton {
                id: confirmButton

                objectName: "confirmButton"
                Layout.alignment: Qt.AlignRight
                text: dialog.confirmText
                fillColor: dialog.confirmColor
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.prompt.answer(true)
            }
        }
    }
}

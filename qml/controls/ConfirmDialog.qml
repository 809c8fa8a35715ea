import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// A modal question with two answers: answered(true) only from the filled confirm button,
// answered(false) from the cancel button. Escape or a click beside it closes it without an
// answer.
T.Dialog {
    id: dialog

    property string text
    property string cancelText
    property string confirmText
    property color confirmColor: Theme.brandRed

    signal answered(bool yes)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true

    background: Rectangle {
        radius: 28
        color: "white"
    }

    // The keyboard starts on the cancel button, so Enter or Space never confirms by default.
    onOpened: cancelButton.takeFocus()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0.08, 0.09, 0.16, 0.45)
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: dialog.title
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
            text: dialog.text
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
                id: cancelButton

                objectName: "cancelButton"
                text: dialog.cancelText
                onClicked: {
                    dialog.close();
                    dialog.answered(false);
                }
            }

            FilledButton {
                objectName: "confirmButton"
                text: dialog.confirmText
                fillColor: dialog.confirmColor
                onClicked: {
                    dialog.close();
                    dialog.answered(true);
                }
            }
        }
    }
}

import QtQuick
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "ConfirmDialog"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Component {
        id: dialogComponent

        ConfirmDialog {
            title: "Uitloggen?"
            text: "Je moet daarna opnieuw inloggen."
            cancelText: "Annuleren"
            confirmText: "Uitloggen"
        }
    }

    SignalSpy {
        id: answers

        signalName: "answered"
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase);
        answers.target = dialog;
        answers.clear();
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function test_buttonsAnswer_data() {
        return [
            { tag: "confirm", button: "confirmButton", yes: true },
            { tag: "cancel", button: "cancelButton", yes: false }
        ];
    }

    function test_buttonsAnswer(data) {
        const dialog = openDialog();
        mouseClick(findChild(dialog.contentItem, data.button));
        compare(answers.count, 1);
        compare(answers.signalArguments[0][0], data.yes);
        tryCompare(dialog, "visible", false);
    }

    function test_closingOtherwiseAnswersNothing_data() {
        return [
            { tag: "escape", escape: true },
            { tag: "click beside it", escape: false }
        ];
    }

    function test_closingOtherwiseAnswersNothing(data) {
        const dialog = openDialog();
        if (data.escape)
            keyClick(Qt.Key_Escape);
        else
            mouseClick(testCase, 5, 5);
        tryCompare(dialog, "visible", false);
        compare(answers.count, 0);
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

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
            prompt: PromptProbe.prompt
        }
    }

    function openDialog(cancelText, destructive, askAgain) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        PromptProbe.ask("Stoppen?", cancelText, "Stoppen", destructive, askAgain ?? false)
        tryCompare(dialog, "opened", true)
        // Its buttons are laid out with the texts of this question by the next frame.
        waitForRendering(dialog.contentItem)
        return dialog
    }

    function cleanup() {
        PromptProbe.prompt.answer(false)
    }

    function test_buttonsAnswer_data() {
        return [
            { tag: "confirm", button: "confirmButton", yes: true },
            { tag: "cancel", button: "cancelButton", yes: false }
        ]
    }

    function test_buttonsAnswer(data) {
        const dialog = openDialog("Doorgaan", true)
        mouseClick(findChild(dialog.contentItem, data.button))
        compare(PromptProbe.answers, [data.yes])
        tryCompare(dialog, "visible", false)
        wait(50)
        compare(PromptProbe.answers, [data.yes])
    }

    function test_closingOtherwiseAnswersNo_data() {
        return [
            { tag: "escape", escape: true },
            { tag: "click beside it", escape: false }
        ]
    }

    function test_closingOtherwiseAnswersNo(data) {
        const dialog = openDialog("Doorgaan", true)
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 5, 5)
        tryCompare(dialog, "visible", false)
        tryCompare(PromptProbe, "answers", [false])
        verify(!PromptProbe.prompt.showing)
    }

    // Enter or Space never confirms by default: the safe button has the focus, or the only one.
    function test_opensOnTheSafeButton_data() {
        return [
            { tag: "destructive", cancel: "Annuleren", destructive: true, focused: "Annuleren", color: Theme.errorRed },
            { tag: "plain", cancel: "Nee, verder", destructive: false, focused: "Nee, verder", color: Theme.brandRed },
            { tag: "one button", cancel: "", destructive: false, focused: "Stoppen", color: Theme.brandRed }
        ]
    }

    function test_opensOnTheSafeButton(data) {
        const dialog = openDialog(data.cancel, data.destructive)
        tryVerify(() => testCase.Window.activeFocusItem && testCase.Window.activeFocusItem.text === data.focused)
        compare(findChild(dialog.contentItem, "cancelButton").visible, data.cancel !== "")
        verify(Qt.colorEqual(dialog.confirmColor, data.color))
        compare(dialog.text, "Weet je het zeker?")
    }

    // Return and Enter press the focused button, as Space does: the safe one first, the other
    // after Tab.
    function test_keysPressTheFocusedButton_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, tabs: 0, cancel: "Annuleren", yes: false },
            { tag: "Enter", key: Qt.Key_Enter, tabs: 0, cancel: "Annuleren", yes: false },
            { tag: "Space", key: Qt.Key_Space, tabs: 0, cancel: "Annuleren", yes: false },
            { tag: "Return after Tab", key: Qt.Key_Return, tabs: 1, cancel: "Annuleren", yes: true },
            { tag: "Enter after Tab", key: Qt.Key_Enter, tabs: 1, cancel: "Annuleren", yes: true },
            { tag: "Return on the only button", key: Qt.Key_Return, tabs: 0, cancel: "", yes: true },
            { tag: "Return on the third answer", key: Qt.Key_Return, tabs: 1, cancel: "Annuleren", yes: "alternative", threeWays: true },
            { tag: "Enter on the third answer", key: Qt.Key_Enter, tabs: 1, cancel: "Annuleren", yes: "alternative", threeWays: true }
        ]
    }

    function test_keysPressTheFocusedButton(data) {
        let dialog
        if (data.threeWays) {
            dialog = createTemporaryObject(dialogComponent, testCase)
            PromptProbe.askThreeWays("Annuleren", "Bewaren", "Weggooien")
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
        } else {
            dialog = openDialog(data.cancel, true)
        }
        tryVerify(() => testCase.Window.activeFocusItem
                  && testCase.Window.activeFocusItem.text === (data.cancel || "Stoppen"))
        for (let tab = 0; tab < data.tabs; ++tab)
            keyClick(Qt.Key_Tab)
        keyClick(data.key)
        compare(PromptProbe.answers, [data.yes])
        tryCompare(dialog, "visible", false)
    }

    // A third answer shows in red beside the others and answers for itself; the safe button
    // still has the first focus. A question without one shows no third button.
    function test_thirdAnswer_data() {
        return [
            { tag: "Weggooien", button: "alternativeButton", answer: "alternative" },
            { tag: "Bewaren", button: "confirmButton", answer: true },
            { tag: "Annuleren", button: "cancelButton", answer: false }
        ]
    }

    function test_thirdAnswer(data) {
        const plain = openDialog("Doorgaan", true)
        verify(!findChild(plain.contentItem, "alternativeButton").visible)
        PromptProbe.prompt.answer(false)
        tryCompare(plain, "visible", false)

        const dialog = createTemporaryObject(dialogComponent, testCase)
        PromptProbe.askThreeWays("Annuleren", "Bewaren", "Weggooien")
        tryCompare(dialog, "opened", true)
        waitForRendering(dialog.contentItem)
        const alternative = findChild(dialog.contentItem, "alternativeButton")
        verify(alternative.visible)
        compare(alternative.text, "Weggooien")
        verify(Qt.colorEqual(alternative.labelColor, Theme.errorRed))
        tryVerify(() => testCase.Window.activeFocusItem && testCase.Window.activeFocusItem.text === "Annuleren")
        mouseClick(findChild(dialog.contentItem, data.button))
        compare(PromptProbe.answers, [data.answer])
        tryCompare(dialog, "visible", false)
        verify(!PromptProbe.prompt.showing)
    }

    // A yes that asks again at once leaves the new question open, unanswered.
    function test_askedAgainStaysOpen() {
        const dialog = openDialog("Doorgaan", false, true)
        mouseClick(findChild(dialog.contentItem, "confirmButton"))
        wait(50)
        compare(PromptProbe.answers, [true])
        verify(PromptProbe.prompt.showing)
        tryCompare(dialog, "visible", true)
        keyClick(Qt.Key_Escape)
        tryCompare(PromptProbe, "answers", [true, false])
    }
}

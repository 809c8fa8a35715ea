import QtQuick
import QtTest
import Veltora

TestCase {
    name: "AppTextField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fieldComponent

        AppTextField {
            width: 320
            label: "E-mailadres"
            leadingIconName: "mail"
        }
    }

    Item {
        id: elsewhere

        activeFocusOnTab: true
    }

    SignalSpy {
        id: accepted

        signalName: "accepted"
    }

    function outlineOf(field) {
        return findChild(field, "outline");
    }

    function test_borderShowsFocusAndError_data() {
        return [
            { tag: "idle", focused: false, error: "", width: 1.5, color: Theme.line },
            { tag: "focused", focused: true, error: "", width: 2, color: Theme.brandRed },
            { tag: "error", focused: false, error: "Vul je e-mailadres in", width: 1.5, color: Theme.errorRed },
            { tag: "focused error", focused: true, error: "Vul je e-mailadres in", width: 2, color: Theme.errorRed }
        ];
    }

    function test_borderShowsFocusAndError(data) {
        const field = createTemporaryObject(fieldComponent, this, { errorText: data.error });
        if (data.focused)
            field.forceActiveFocus();
        compare(outlineOf(field).border.width, data.width);
        compare(outlineOf(field).border.color, data.color);
    }

    function test_errorTextShowsUnderTheField() {
        const field = createTemporaryObject(fieldComponent, this);
        const heightWithout = field.height;
        field.errorText = "Vul je e-mailadres in";
        const error = findChild(field, "errorLabel");
        verify(error.visible);
        compare(error.text, "Vul je e-mailadres in");
        verify(error.y >= outlineOf(field).height);
        verify(field.height > heightWithout, "the error text takes room of its own");
    }

    function test_labelFloatsWhileFocusedOrFilled() {
        const field = createTemporaryObject(fieldComponent, this);
        verify(!field.floating);
        field.forceActiveFocus();
        verify(field.floating);
        elsewhere.forceActiveFocus();
        verify(!field.floating);
        field.text = "student@example.com";
        verify(field.floating);
    }

    // The focus lands on the inner field, which carries the name.
    function test_focusedFieldIsNamed() {
        const field = createTemporaryObject(fieldComponent, this);
        field.forceActiveFocus();
        const focused = field.Window.window.activeFocusItem;
        verify(focused !== field);
        compare(focused.Accessible.name, "E-mailadres");
    }

    function test_enterIsForwardedAsAccepted() {
        const field = createTemporaryObject(fieldComponent, this);
        accepted.target = field;
        accepted.clear();
        field.forceActiveFocus();
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Return);
        compare(field.text, "a");
        compare(accepted.count, 1);
    }
}

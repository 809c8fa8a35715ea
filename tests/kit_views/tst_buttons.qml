import QtQuick
import QtTest
import Veltora

TestCase {
    name: "Buttons"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: filledComponent

        FilledButton {}
    }

    Component {
        id: outlinedComponent

        OutlinedButton {}
    }

    Component {
        id: textComponent

        TextButton {}
    }

    SignalSpy {
        id: clicks

        signalName: "clicked"
    }

    function create(kind, properties) {
        const component = { filled: filledComponent, outlined: outlinedComponent, text: textComponent }[kind];
        const button = createTemporaryObject(component, this, properties);
        clicks.clear();
        clicks.target = button;
        return button;
    }

    function test_shortLabelsKeepTheFullHeight_data() {
        return [
            { tag: "filled", kind: "filled", height: 48 },
            { tag: "outlined", kind: "outlined", height: 48 },
            { tag: "text", kind: "text", height: 40 }
        ];
    }

    function test_shortLabelsKeepTheFullHeight(data) {
        const button = create(data.kind, { text: "OK" });
        compare(button.height, data.height);
        verify(button.width > button.height / 2, "the label fits inside");
    }

    // The focus lands on the inner button: that is where a screen reader finds the name, and
    // the wrapper around it stays silent.
    function test_nameIsOnTheFocusedButton_data() {
        return [
            { tag: "filled", kind: "filled", properties: { accessibleName: "Oefenen: Rijbewijs B" }, name: "Oefenen: Rijbewijs B" },
            { tag: "outlined", kind: "outlined", properties: { accessibleName: "Examen: Rijbewijs B" }, name: "Examen: Rijbewijs B" },
            { tag: "text", kind: "text", properties: { accessibleName: "Weggooien: Rijbewijs B" }, name: "Weggooien: Rijbewijs B" },
            { tag: "the label by default", kind: "filled", properties: {}, name: "Oefenen" }
        ];
    }

    function test_nameIsOnTheFocusedButton(data) {
        const button = create(data.kind, Object.assign({ text: "Oefenen" }, data.properties));
        button.takeFocus();
        const focused = button.Window.window.activeFocusItem;
        verify(focused !== button);
        compare(focused.Accessible.name, data.name);
        compare(button.Accessible.name, "");
    }

    function test_clicksOnlyWhenIdle_data() {
        return [
            { tag: "idle", properties: {}, clicks: 1 },
            { tag: "busy", properties: { busy: true }, clicks: 0 },
            { tag: "busy with icon", properties: { busy: true, iconName: "refresh" }, clicks: 0 },
            { tag: "disabled", properties: { enabled: false }, clicks: 0 }
        ];
    }

    function test_clicksOnlyWhenIdle(data) {
        const properties = Object.assign({ text: "Inloggen" }, data.properties);
        const button = create("filled", properties);
        mouseClick(button);
        compare(clicks.count, data.clicks);
    }

    function test_busyShowsAProgressCircleInPlaceOfTheLabel() {
        const button = create("filled", { text: "Inloggen" });
        const label = findChild(button, "label");
        const circle = findChild(button, "labelProgress");
        compare(label.opacity, 1);
        verify(!circle.visible);
        button.busy = true;
        compare(label.opacity, 0);
        verify(circle.visible);
    }

    function test_busyShowsAProgressCircleInPlaceOfTheIcon() {
        const button = create("outlined", { text: "Opnieuw proberen", iconName: "refresh", busy: true });
        verify(!findChild(button, "icon").visible);
        verify(findChild(button, "iconProgress").visible);
        compare(findChild(button, "label").opacity, 1);
    }

    function test_disabledLook_data() {
        const white = Qt.color("white");
        const clear = Qt.color("transparent");
        return [
            { tag: "filled enabled", kind: "filled", enabled: true, busy: false,
              container: Theme.brandRed, label: white },
            { tag: "filled disabled", kind: "filled", enabled: false, busy: false,
              container: Theme.disabledContainer, label: Theme.disabledLabel },
            { tag: "filled busy keeps its colours", kind: "filled", enabled: false, busy: true,
              container: Theme.brandRed, label: white },
            { tag: "outlined disabled", kind: "outlined", enabled: false, busy: false,
              container: white, label: Theme.disabledLabel, outline: Theme.disabledContainer },
            { tag: "text disabled", kind: "text", enabled: false, busy: false,
              container: clear, label: Theme.disabledLabel }
        ];
    }

    function test_disabledLook(data) {
        const button = create(data.kind, { text: "Inloggen", iconName: "play_arrow",
                                           enabled: data.enabled, busy: data.busy });
        compare(button.opacity, 1, "no see-through button");
        const container = findChild(button, "container");
        verify(Qt.colorEqual(container.color, data.container), "container " + container.color);
        verify(Qt.colorEqual(findChild(button, "label").color, data.label), "label");
        if (!data.busy)
            verify(Qt.colorEqual(findChild(button, "icon").color, data.label), "icon");
        if (data.outline !== undefined)
            verify(Qt.colorEqual(container.border.color, data.outline), "outline");
    }
}

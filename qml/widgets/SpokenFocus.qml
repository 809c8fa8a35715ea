pragma ComponentBehavior: Bound
import QtQuick
import Veltora

// The one way a screen announces: laid over what it says, it moves the keyboard focus to an
// item named with its text (decided in C++) when the text changes while it is shown, so the
// screen reader speaks it; Tab reaches it again afterwards. Each text gets an item of its own:
// Qt 6.4 tells the bus of a changed name without the name, which Orca does not speak, so a
// focus move to a new item is what says the next question while the old one had the focus.
FocusScope {
    id: spoken

    required property string text
    // Whether a changed text takes the focus from a control the student is on (the quiz's next
    // question after "Volgende"); showing up always takes it.
    property bool interrupts: false

    function take() {
        const item = sayer.itemAt(0);
        if (spoken.visible && item && !item.activeFocus) {
            item.taken = true;
            item.forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    function follow() {
        if (spoken.interrupts || !(spoken.Window.activeFocusItem?.activeFocusOnTab ?? false))
            spoken.take();
    }

    // Later than the page stack, which gives a page shown again the focus it had.
    onVisibleChanged: if (visible)
        Qt.callLater(spoken.take)
    Component.onCompleted: {
        sayer.said = spoken.text;
        Qt.callLater(spoken.take);
    }
    // A new item only for a new text: a change signal may come with the same text again.
    onTextChanged: if (text !== sayer.said)
        sayer.said = text

    Repeater {
        id: sayer

        // The text of the item made now.
        property string said

        model: said !== "" ? [said] : []

        Item {
            required property string modelData
            // The focus came to be spoken, not by the keyboard: no ring then, as a frame round
            // the question after a click reads as a fault. Tab back to it draws the ring.
            property bool taken: false

            width: spoken.width
            height: spoken.height
            activeFocusOnTab: true
            Component.onCompleted: Qt.callLater(spoken.follow)
            onActiveFocusChanged: if (!activeFocus)
                taken = false

            Accessible.role: Accessible.StaticText
            Accessible.name: modelData
            Accessible.focusable: true

            FocusRing {
                shown: parent.activeFocus && !parent.taken
                controlRadius: 4
            }
        }
    }
}

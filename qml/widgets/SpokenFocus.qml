import QtQuick
import Veltora

// The one way a screen announces: an item, laid over what it says, that takes the keyboard
// focus when its text (decided in C++) changes and it is shown, so the screen reader speaks
// it; already focused, the changed name is what it speaks. Tab reaches it again afterwards.
Item {
    id: spoken

    required property string text

    function announce() {
        if (spoken.visible && spoken.text !== "" && !spoken.activeFocus)
            spoken.forceActiveFocus(Qt.OtherFocusReason);
    }

    activeFocusOnTab: text !== ""
    onTextChanged: Qt.callLater(spoken.announce)
    onVisibleChanged: Qt.callLater(spoken.announce)
    Component.onCompleted: Qt.callLater(spoken.announce)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.focusable: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: spoken.activeFocus
        color: "transparent"
        radius: 8
        border.width: 2
        border.color: Theme.brandRed
    }
}

import QtQuick
import QtQuick.Controls

// The application's page stack. A page may refuse the back action by declaring
// canGoBack() and answering false; it then handles the request itself (a confirmation, say).
StackView {
    id: stack

    function goBack() {
        if (depth < 2)
            return false
        if (typeof currentItem.canGoBack === "function" && !currentItem.canGoBack())
            return false
        pop()
        return true
    }

    function popToFirst() {
        pop(null)
    }

    focus: true

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: stack.goBack()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: stack.goBack()
    }
}

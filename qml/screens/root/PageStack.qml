import QtQuick
import QtQuick.Controls
import Veltora

// The application's page stack: carries out the navigator's requests and the student's back
// action. A page may refuse the back action by declaring canGoBack() and answering false; it
// then handles the request itself (a confirmation, say).
StackView {
    id: stack

    required property Navigator navigator

    function goBack() {
        if (depth < 2)
            return false;
        if (typeof currentItem.canGoBack === "function" && !currentItem.canGoBack())
            return false;
        pop();
        return true;
    }

    focus: true

    Connections {
        target: stack.navigator

        function onPushRequested(page, properties, request) {
            stack.navigator.pageOpened(request, stack.push(page, properties));
        }

        function onReplaceRequested(page, properties, request) {
            stack.navigator.pageOpened(request, stack.replace(page, properties));
        }

        function onPopRequested() {
            if (stack.depth > 1)
                stack.pop();
        }

        function onPopToFirstRequested() {
            stack.pop(null);
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: stack.goBack()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: stack.goBack()
    }
}

import QtQuick
import QtQuick.Controls
import Veltora

// The application's page stack: carries out the navigator's requests and the student's back
// action. A page may refuse the back action (ScreenPage.canGoBack); it then handles the
// request itself (a confirmation, say).
StackView {
    id: stack

    required property Navigator navigator
    // The page on top, unless it is the root switch.
    readonly property ScreenPage screenPage: currentItem as ScreenPage
    // The bar along the bottom edge of the page on top, or of the root switch's screen.
    readonly property real bottomBarHeight: screenPage?.bottomBarHeight
                                            ?? (currentItem as Root)?.bottomBarHeight ?? 0

    function goBack(): bool {
        if (depth < 2 || (screenPage && !screenPage.canGoBack()))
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Veltora

ApplicationWindow {
    id: window

    // WindowGeometry's first-run size; the program opens it no larger than the screen.
    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: BrandInfo.appTitle

    Material.theme: Material.Light
    Material.primary: Theme.brandRed
    Material.accent: Theme.brandRed
    Material.background: Theme.pageBackground
    font.family: Theme.bodyFamily
    // The toolkit's own controls (check boxes, menus, tooltips) at the student's text size.
    font.pixelSize: Math.round(14 * TextSize.scale)

    // A page with unsaved work may hold the window open to ask first.
    onClosing: close => {
        if (pageStack.screenPage && !pageStack.screenPage.confirmWindowClose())
            close.accepted = false;
    }

    Shortcut {
        sequences: KeyShortcuts.larger
        onActivated: TextSize.larger()
    }

    Shortcut {
        sequences: KeyShortcuts.smaller
        onActivated: TextSize.smaller()
    }

    Shortcut {
        sequences: KeyShortcuts.normalSize
        onActivated: TextSize.reset()
    }

    Shortcut {
        sequences: KeyShortcuts.showKeys
        onActivated: {
            keysDialog.page = pageStack.screenPage ? pageStack.screenPage.keyPage : KeyTable.Everywhere;
            keysDialog.open();
        }
    }

    KeysDialog {
        id: keysDialog

        objectName: "keysDialog"
    }

    PageStack {
        id: pageStack

        objectName: "pageStack"
        anchors.fill: parent
        navigator: SessionScope.navigator
        initialItem: Root {}
    }

    SnackBarHost {
        anchors.fill: parent
        snackbar: SessionScope.snackbar
        bottomBarHeight: pageStack.bottomBarHeight
    }
}

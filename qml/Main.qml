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

    // A page with unsaved work may hold the window open to ask first.
    onClosing: close => {
        if (pageStack.screenPage && !pageStack.screenPage.confirmWindowClose())
            close.accepted = false;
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

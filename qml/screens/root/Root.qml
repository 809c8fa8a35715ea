import QtQuick
import Veltora

// The root switch, the first page of the stack: splash, login or home as the session stands.
// The two screens are loaded by address when first needed, so that the splash page shows
// before their types and imports are loaded; the login screen's start loading in the
// background meanwhile. A focus scope, so that the focus a screen gives its first field
// holds whenever the page stack focuses this page.
FocusScope {
    readonly property Component loginPreload: Qt.createComponent(rootState.loginScreen,
                                                                 Component.Asynchronous)

    RootState {
        id: rootState

        scope: SessionScope
    }

    Loader {
        anchors.fill: parent
        active: rootState.page === RootState.Splash
        sourceComponent: BrandSplash {
            objectName: "splash"
        }
    }

    // The height of the shown screen's bar along the bottom edge, which snack bars keep clear of.
    readonly property real bottomBarHeight: (screenLoader.item as ScreenPage)?.bottomBarHeight ?? 0

    Loader {
        id: screenLoader

        anchors.fill: parent
        focus: true
        source: rootState.screen
    }
}

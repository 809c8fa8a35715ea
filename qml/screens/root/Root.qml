import QtQuick
import Veltora

// The root switch, the first page of the stack: splash, login or home as the session stands.
// The two screens are loaded by address when first needed, so that the splash page shows
// before their types and imports are loaded; the login screen's start loading in the
// background meanwhile.
Item {
    readonly property Component loginPreload: Qt.createComponent(Qt.resolvedUrl("../login/LoginScreen.qml"),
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

    Loader {
        anchors.fill: parent
        source: rootState.page === RootState.Login ? Qt.resolvedUrl("../login/LoginScreen.qml")
              : rootState.page === RootState.Home ? Qt.resolvedUrl("../home/HomeScreen.qml") : ""
    }
}

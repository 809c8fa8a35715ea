import QtQuick
import QtQuick.Controls
import Veltora

// The sign-in page: one card with the brand panel and the form, side by side from 700 wide,
// stacked below that.
ScreenPage {
    id: screen

    objectName: "loginScreen"
    readonly property bool wide: Breakpoints.isWide(Window.width, TextSize.scale)
    readonly property real margin: wide ? 24 : 16

    background: Rectangle {
        color: Theme.pageBackground
    }

    LoginScreenState {
        id: screenState

        objectName: "loginState"
        scope: SessionScope
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * screen.margin)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        LoginCard {
            id: card

            anchors.centerIn: parent
            width: Math.min(940, screen.width - 2 * screen.margin)
            wide: screen.wide
            screenState: screenState
        }
    }
}

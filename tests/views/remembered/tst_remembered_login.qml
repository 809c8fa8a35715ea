import QtQuick
import QtTest
import Veltora

// The session remembers an address, and its automatic sign-in met no service.
TestCase {
    id: testCase

    name: "RememberedLogin"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            property alias screen: screen

            width: 1000
            height: 900
            visible: true

            LoginScreen {
                id: screen

                anchors.fill: parent
            }
        }
    }

    function part(screen, name) {
        const found = findChild(screen, name)
        verify(found, name)
        return found
    }

    function test_networkFailureOffersRetry() {
        tryCompare(SessionScope.session, "restoring", false)
        const screen = createTemporaryObject(screenInWindow, testCase).screen
        waitForRendering(screen)

        compare(part(screen, "emailField").text, "student@example.com")
        const errorBox = part(screen, "errorBox")
        verify(errorBox.visible)
        compare(errorBox.message,
                "Geen verbinding met de server. Controleer je internetverbinding.")
        verify(!part(screen, "orderButton").visible)
        verify(!part(screen, "demoEntry").visible)

        const retry = part(screen, "retryButton")
        verify(retry.visible)
        mouseClick(retry)
        const state = part(screen, "loginState")
        verify(state.retrying)
        verify(retry.busy)
        verify(part(screen, "signInButton").enabled)
        tryCompare(state, "retrying", false)
        verify(retry.visible)
        verify(errorBox.visible)
    }
}

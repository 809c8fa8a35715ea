import QtQuick
import QtQuick.Controls
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "LoginScreen"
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

    function showScreen(width) {
        const window = createTemporaryObject(screenInWindow, testCase, { width: width })
        verify(window)
        // Typed keys go to the active window.
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForRendering(window.screen)
        return window.screen
    }

    function part(screen, name) {
        const found = findChild(screen, name)
        verify(found, name)
        return found
    }

    function typeInto(field, text) {
        mouseClick(field)
        field.text = ""
        for (const character of text)
            keyClick(character)
    }

    function signInWith(screen, email, password) {
        typeInto(part(screen, "emailField"), email)
        typeInto(part(screen, "passwordField"), password)
        mouseClick(part(screen, "signInButton"))
        tryCompare(part(screen, "loginState"), "busy", false)
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function test_layout_data() {
        return [
            { tag: "narrow", width: 699, wide: false },
            { tag: "wide", width: 700, wide: true }
        ]
    }

    function test_layout(data) {
        const screen = showScreen(data.width)
        const brand = part(screen, "brandPanel")
        const form = part(screen, "loginForm")
        compare(brand.compact, !data.wide)
        compare(part(screen, "featureLines").visible, data.wide)
        if (data.wide) {
            compare(form.y, brand.y)
            compare(form.height, brand.height)
            verify(form.x >= brand.x + brand.width)
            fuzzyCompare(brand.width / (brand.width + form.width), 9 / 20, 0.001)
        } else {
            compare(form.x, brand.x)
            verify(form.y >= brand.y + brand.height)
            compare(form.width, brand.width)
        }
    }

    function test_errorButtons_data() {
        const order = "Bestel " + BrandInfo.appTitle
        return [
            { tag: "invalid_credentials", email: "student@example.com", password: "fout",
              message: "E-mailadres of wachtwoord is niet juist.", orderLabel: "" },
            { tag: "expired", email: "verlopen@example.com", password: "oefenen",
              message: "Je toegang is verlopen. Verleng je account via de website.",
              orderLabel: "Verlengen of opnieuw bestellen" },
            { tag: "no_products", email: "leeg@example.com", password: "oefenen",
              message: "Dit account heeft geen producten om mee te oefenen.", orderLabel: order },
            { tag: "no_account_for_site", email: "anders@example.com", password: "oefenen",
              message: "Dit account heeft geen producten voor deze site.", orderLabel: order },
            { tag: "not_yet_valid", email: "later@example.com", password: "oefenen",
              message: "Je account is nog niet actief.", orderLabel: "" }
        ]
    }

    function test_errorButtons(data) {
        const screen = showScreen(1000)
        signInWith(screen, data.email, data.password)
        const errorBox = part(screen, "errorBox")
        verify(errorBox.visible)
        compare(errorBox.message, data.message)
        compare(findChild(errorBox, "errorMessage").text, data.message)
        const orderButton = part(screen, "orderButton")
        compare(orderButton.visible, data.orderLabel !== "")
        // A hidden order button is not made at all.
        compare(orderButton.item !== null, data.orderLabel !== "")
        if (orderButton.visible)
            compare(orderButton.label, data.orderLabel)
        compare(findChild(screen, "retryButton"), null)
        verify(part(screen, "signInButton").enabled)
        verify(part(screen, "demoEntry").visible)
    }

    function test_fieldErrorsOnlyOnSignIn() {
        const screen = showScreen(1000)
        const email = part(screen, "emailField")
        const password = part(screen, "passwordField")
        typeInto(email, "student")
        compare(email.errorText, "")
        mouseClick(part(screen, "signInButton"))
        compare(email.errorText, "Vul je e-mailadres in")
        compare(password.errorText, "Vul je wachtwoord in")
        verify(!part(screen, "errorBox").visible)
        compare(findChild(part(screen, "errorBox"), "errorMessage"), null)
    }

    function test_demoEntryWithoutRememberedAddress() {
        const screen = showScreen(1000)
        verify(part(screen, "demoEntry").visible)
        compare(part(screen, "emailField").text, "")
    }

    function test_passwordToggle() {
        const screen = showScreen(1000)
        const password = part(screen, "passwordField")
        const toggle = part(screen, "passwordToggle")
        compare(password.echoMode, TextInput.Password)
        compare(toggle.tooltip, "Toon wachtwoord")
        const shown = findChild(toggle, "tooltip")
        mouseMove(toggle)
        tryCompare(shown, "visible", true)
        compare(shown.text, "Toon wachtwoord")

        mouseClick(toggle)
        compare(password.echoMode, TextInput.Normal)
        compare(toggle.tooltip, "Verberg wachtwoord")
        mouseMove(toggle, 1, 1)
        tryCompare(shown, "text", "Verberg wachtwoord")

        mouseClick(toggle)
        compare(password.echoMode, TextInput.Password)
        compare(toggle.tooltip, "Toon wachtwoord")
    }

    function test_enterInPasswordSignsIn() {
        const screen = showScreen(1000)
        typeInto(part(screen, "emailField"), "student@example.com")
        typeInto(part(screen, "passwordField"), "oefenen")
        keyClick(Qt.Key_Return)
        tryCompare(SessionScope.session, "signedIn", true)
    }
}

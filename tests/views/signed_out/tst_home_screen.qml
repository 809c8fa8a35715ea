import QtQuick
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "HomeScreen"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            property alias screen: screen

            width: 1000
            height: 800
            visible: true

            HomeScreen {
                id: screen

                anchors.fill: parent
            }

            SnackBarHost {
                anchors.fill: parent
                snackbar: SessionScope.snackbar
                bottomBarHeight: screen.bottomBarHeight
            }
        }
    }

    function signIn(demo) {
        if (demo)
            TestSession.startDemo()
        else
            TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
        compare(SessionScope.session.isDemo, demo)
    }

    function showScreen(width) {
        const window = createTemporaryObject(screenInWindow, testCase, { width: width })
        verify(window)
        waitForRendering(window.screen)
        return window.screen
    }

    function part(screen, name) {
        const found = findChild(screen, name)
        verify(found, name)
        return found
    }

    // The product cards in list order.
    function cards(screen) {
        const found = []
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "productCard")
                    found.push(child)
                else
                    collect(child)
            }
        }
        collect(part(screen, "productGrid"))
        return found
    }

    function place(item, within) {
        return item.mapToItem(within, 0, 0)
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function test_navigation_data() {
        return [
            { tag: "narrow", width: 699, wide: false },
            { tag: "wide", width: 700, wide: true }
        ]
    }

    function test_navigation(data) {
        signIn(false)
        const screen = showScreen(data.width)
        compare(part(screen, "appBar").visible, !data.wide)
        compare(part(screen, "navBar").visible, !data.wide)
        compare(part(screen, "navRail").visible, data.wide)
    }

    function test_productColumns_data() {
        return [
            { tag: "one column", demo: false, width: 999, columns: 1 },
            { tag: "two columns", demo: false, width: 1000, columns: 2 },
            { tag: "two columns, one card", demo: true, width: 1000, columns: 2 }
        ]
    }

    function test_productColumns(data) {
        signIn(data.demo)
        const screen = showScreen(data.width)
        const grid = part(screen, "productGrid")
        compare(grid.columns, data.columns)
        const shown = cards(screen)
        compare(shown.length, data.demo ? 1 : 4)
        // The cards take the width of the page body, as the greeting above them does.
        const hero = part(screen, "productsHero")
        if (data.columns === 1) {
            for (const card of shown) {
                compare(place(card, grid).x, place(hero, grid).x)
                compare(card.width, hero.width)
            }
            verify(place(shown[1], grid).y > place(shown[0], grid).y)
            return
        }
        if (data.demo) {
            // The right cell of the only row stays empty.
            compare(place(shown[0], grid).x, place(hero, grid).x)
            compare(shown[0].width, (hero.width - 16) / 2)
            return
        }
        for (let row = 0; row < 2; ++row) {
            const left = shown[2 * row]
            const right = shown[2 * row + 1]
            compare(place(left, grid).y, place(right, grid).y)
            compare(left.width, right.width)
            compare(left.height, right.height)
            compare(place(findChild(left, "practiseButton"), grid).y,
                    place(findChild(right, "practiseButton"), grid).y)
        }
    }

    function test_cardWithoutExam() {
        signIn(false)
        const screen = showScreen(1000)
        const taalbox = cards(screen)[2]
        compare(taalbox.name, "Brisko Taalbox")
        verify(!findChild(taalbox, "examButton").visible)
        const practise = findChild(taalbox, "practiseButton")
        fuzzyCompare(practise.width, taalbox.width - 40, 1)
        verify(findChild(cards(screen)[0], "examButton").visible)
    }

    function test_signOutDialog_data() {
        return [
            { tag: "account", demo: false, label: "Uitloggen", title: "Uitloggen?",
              text: "Je moet daarna opnieuw inloggen.", confirm: "Uitloggen" },
            { tag: "demo", demo: true, label: "Demo stoppen", title: "Demo stoppen?",
              text: "Je gaat terug naar het inlogscherm.", confirm: "Stoppen" }
        ]
    }

    function test_signOutDialog(data) {
        signIn(data.demo)
        const screen = showScreen(600)
        const signOut = part(screen, "signOutButton")
        compare(signOut.tooltip, data.label)
        mouseClick(signOut)
        const dialog = part(screen, "signOutDialog")
        tryCompare(dialog, "opened", true)
        // Its buttons are laid out with the texts of this question by the next frame.
        waitForRendering(dialog.contentItem)
        compare(dialog.title, data.title)
        compare(dialog.text, data.text)
        compare(dialog.cancelText, "Annuleren")
        compare(dialog.confirmText, data.confirm)

        // A click beside the dialog closes it: a no.
        mouseClick(screen, 4, screen.height / 2)
        tryCompare(dialog, "visible", false)
        wait(50)
        verify(SessionScope.session.signedIn)
        compare(part(screen, "homeState").tab, 0)
    }

    SignalSpy {
        id: keptSpy

        target: TestSession
        signalName: "kept"
    }

    // A test kept from before shows at the top, says what each button acts on, and goes once
    // it is thrown away.
    function test_openTestCard() {
        signIn(false)
        keptSpy.clear()
        TestSession.keepOpenTest()
        tryCompare(keptSpy, "count", 1, 10000)
        const screen = showScreen(1000)
        const card = part(screen, "openTestCard")
        tryCompare(card, "visible", true)
        compare(part(card, "openTestTitle").text, "Proefexamen · Brisko Examentraining")
        verify(part(card, "openTestAnswered").text.startsWith("Nog niet ingeleverd · 2 van "))
        verify(part(card, "openTestTimeLeft").visible)
        compare(part(card, "resumeButton").accessibleName, "Verder: Proefexamen Brisko Examentraining")
        compare(part(card, "handInButton").accessibleName, "Inleveren: Proefexamen Brisko Examentraining")
        compare(part(card, "discardButton").accessibleName, "Weggooien: Proefexamen Brisko Examentraining")
        verify(card.mapToItem(screen, 0, 0).y < cards(screen)[0].mapToItem(screen, 0, 0).y)

        mouseClick(part(card, "discardButton"))
        const dialog = part(card, "discardDialog")
        tryCompare(dialog, "opened", true)
        waitForRendering(dialog.contentItem)
        compare(dialog.title, "Antwoorden weggooien?")
        compare(dialog.text, "Je antwoorden op deze toets gaan verloren.")
        verify(Qt.colorEqual(dialog.confirmColor, Theme.errorRed))
        tryVerify(() => screen.Window.activeFocusItem?.text === "Annuleren", 1000, "the safe button has the focus")
        mouseClick(findChild(dialog.contentItem, "confirmButton"))
        tryCompare(card, "visible", false)
    }

    function test_scoresTabComesAnewOnEveryChoice() {
        signIn(false)
        const screen = showScreen(1000)
        const rail = part(screen, "navRail")
        verify(!findChild(screen, "scoresTab"))

        rail.activated(1)
        const first = findChild(screen, "scoresTab")
        verify(first)
        verify(first.visible)
        verify(!part(screen, "productsTab").visible)

        rail.activated(0)
        verify(part(screen, "productsTab").visible)
        compare(findChild(screen, "scoresTab"), first)

        rail.activated(1)
        const second = findChild(screen, "scoresTab")
        verify(second)
        verify(second !== first)
    }

    function test_demoHeader() {
        signIn(true)
        const screen = showScreen(1000)
        compare(part(screen, "heading").text, "Demo")
        verify(part(screen, "demoBanner").visible)
    }

    function test_snackBarFloatsAboveTheNavigation_data() {
        return [ { tag: "narrow", width: 480 }, { tag: "wide", width: 1000 } ]
    }

    function test_snackBarFloatsAboveTheNavigation(data) {
        signIn(false)
        const screen = showScreen(data.width)
        SessionScope.snackbar.show("Er ging iets mis.")
        const bar = findChild(screen.Window.window.contentItem, "snackBar")
        tryCompare(bar, "opacity", 1, 1000)
        const barBottom = bar.mapToItem(null, 0, bar.height).y
        const navBar = part(screen, "navBar")
        if (navBar.visible)
            verify(barBottom <= navBar.mapToItem(null, 0, 0).y, "above the navigation bar")
        else
            verify(barBottom <= screen.height - 16, "near the bottom edge")
        SessionScope.snackbar.dismiss()
    }
}

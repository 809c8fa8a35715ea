import QtQuick
import QtTest
import Veltora
import Veltora.Testing

// The study deck as the student sees it: its card on the products tab with Herhaal nu, and its
// chart on the scores tab, taken by the keyboard and a tap and said as it is taken.
TestCase {
    id: testCase

    name: "Deck"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            property alias screen: screen

            width: 1000
            height: 1600
            visible: true

            HomeScreen {
                id: screen

                anchors.fill: parent
            }
        }
    }

    // The pages the navigator was asked to open, read as it asked (the state it handed over
    // goes with its page, and here no page comes): their file, title and count of questions.
    property var opened: []

    Connections {
        target: SessionScope.navigator

        function onPushRequested(page, properties) {
            testCase.opened.push({ page: page.toString(), title: properties.screenState.title,
                                   count: properties.screenState.questionCount })
        }
    }

    function part(within, name) {
        const found = findChild(within, name)
        verify(found, name)
        return found
    }

    function openHome(demo) {
        if (demo)
            TestSession.startDemo()
        else
            TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
        const window = createTemporaryObject(screenInWindow, testCase)
        verify(window)
        waitForRendering(window.screen)
        opened = []
        return window.screen
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function test_cardOpensARound() {
        const screen = openHome(false)
        const cards = part(screen, "deckCards")
        tryCompare(cards, "visible", true, 20000)
        const state = part(screen, "deckDueState")
        const heading = part(cards, "deckCardHeading")
        verify(heading.text.startsWith("Herhalen · "), heading.text)
        compare(heading.textFormat, Text.PlainText)
        verify(/^\d+ (vraag|vragen) klaar om te herhalen( · nog \d+ later vandaag)?$/
               .test(part(cards, "deckCardDue").text), part(cards, "deckCardDue").text)
        const start = part(cards, "deckStartButton")
        compare(start.text, "Herhaal nu")
        compare(start.accessibleName, "Herhaal nu: " + heading.text)
        // Below the open-test card, above the products.
        verify(cards.mapToItem(screen, 0, 0).y < part(screen, "productGrid").contentItem
               .mapToItem(screen, 0, 0).y + part(screen, "productGrid").headerItem.height)
        mouseClick(start)
        tryVerify(() => testCase.opened.length === 1, 10000)
        verify(testCase.opened[0].page.endsWith("/QuizScreen.qml"))
        compare(testCase.opened[0].title, "Herhaling")
        verify(testCase.opened[0].count > 0)
        tryCompare(state, "starting", false)
    }

    function test_chartByKeyboardAndTap() {
        const screen = openHome(false)
        tryCompare(part(screen, "deckCards"), "visible", true, 20000)
        part(screen, "homeState").chooseTab(1)
        const card = part(screen, "deckForecastCard")
        tryCompare(card, "visible", true)
        const forecast = card.forecast
        const chart = part(card, "deckForecastChart")
        verify(/^\d+ (vraag|vragen) in je herhaling, \d+ beheerst$/
               .test(part(card, "deckNumbers").text), part(card, "deckNumbers").text)
        compare(chart.Accessible.role, Accessible.Chart)
        verify(chart.Accessible.name.startsWith("Grafiek van je herhaling in de komende 14 dagen, "))
        compare(chart.Accessible.description, "Met pijl links en rechts ga je langs de dagen")
        // The tab says itself as it appears, by taking the focus; the chart's keys come after.
        tryVerify(() => part(part(screen, "scoresTab"), "pageSpoken").activeFocus, 10000)
        chart.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        compare(forecast.highlighted, 0)
        verify(chart.Accessible.name.startsWith("Vandaag: "), chart.Accessible.name)
        compare(part(card, "deckForecastDay").text, chart.Accessible.name)
        keyClick(Qt.Key_Right)
        verify(chart.Accessible.name.startsWith("Morgen: "), chart.Accessible.name)
        keyClick(Qt.Key_End)
        compare(forecast.highlighted, 13)
        // A tap on the third day's column.
        mouseClick(chart, chart.width * 2.5 / 14, chart.height / 2)
        compare(forecast.highlighted, 2)
        verify(chart.activeFocus)
        // Leaving the chart takes the highlight away.
        keyClick(Qt.Key_Tab)
        verify(!chart.activeFocus)
        compare(forecast.highlighted, -1)
        verify(chart.Accessible.name.startsWith("Grafiek"))
    }

    function test_nothingInTheDemo() {
        const screen = openHome(true)
        wait(500)
        verify(!part(screen, "deckCards").visible)
        part(screen, "homeState").chooseTab(1)
        verify(!part(screen, "deckForecastCard").visible)
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "ScoresTab"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            property alias screen: screen

            width: 1000
            height: 1000
            visible: true

            HomeScreen {
                id: screen

                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: loads

        signalName: "loadChanged"
    }

    // The result ids and the setup products of the pages the navigator was asked to open,
    // read as it asked (the state it handed over goes with its page, and here no page comes).
    property var openedResults: []
    property var openedSetups: []

    Connections {
        target: SessionScope.navigator

        function onPushRequested(page, properties) {
            if (page.toString().endsWith("/ResultScreen.qml"))
                testCase.openedResults.push(properties.screenState.resultId)
            else
                testCase.openedSetups.push(properties.screenState.productName)
        }
    }

    function part(within, name) {
        const found = findChild(within, name)
        verify(found, name)
        return found
    }

    // Signs in, opens the scores tab and waits for its list.
    function openScores(demo, width, height) {
        if (demo)
            TestSession.startDemo()
        else
            TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
        const window = createTemporaryObject(screenInWindow, testCase,
                                             { width: width || 1000, height: height || 1000 })
        verify(window)
        waitForRendering(window.screen)
        part(window.screen, "homeState").chooseTab(1)
        const tab = part(window.screen, "scoresTab")
        const state = part(tab, "scoresState")
        tryVerify(() => state.loadState.ready)
        loads.target = state
        loads.clear()
        openedResults = []
        openedSetups = []
        waitForRendering(window.screen)
        return window.screen
    }

    function row(screen, index) {
        const list = part(screen, "scoresList")
        list.positionViewAtIndex(index, ListView.Contain)
        const item = list.itemAtIndex(index)
        verify(item, "row " + index)
        return item
    }

    function button(rowItem) {
        return part(rowItem, "resultRow")
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function test_tilesAndRows() {
        const screen = openScores(false)
        const list = part(screen, "scoresList")
        compare(list.count, 7)
        compare(part(screen, "countTile").value, "7")
        compare(part(screen, "countTile").Accessible.name, "Gemaakt, 7")
        verify(part(screen, "averageTile").value.endsWith("%"))
        verify(part(screen, "averageTile").Accessible.name.startsWith("Gemiddelde score, "))
        compare(part(screen, "examsTile").Accessible.name,
                "Examens voldoende, " + part(screen, "examsTile").value.replace(" / ", " van "))
        const first = row(screen, 0)
        compare(first.productName, "Calmira Topografie")
        compare(first.badge, "Examen")
        verify(/^\d+ \w+ \d{4} · \d+ van 12 goed$/.test(part(first, "detail").text))
        verify(/^Calmira Topografie, Examen, \d+ \w+ \d{4}, \d+ van 12 goed, \d+ procent, (on)?voldoende$/
               .test(button(first).Accessible.name))
        verify(!part(screen, "noResults").visible)
    }

    function test_filterSegments_data() {
        return [
            { tag: "Examens by Enter", segment: "segment_exam", key: Qt.Key_Return, rows: 4 },
            { tag: "Oefeningen by Space", segment: "segment_exercise", key: Qt.Key_Space, rows: 3 },
            { tag: "Alles", segment: "segment_all", key: Qt.Key_Enter, rows: 7 }
        ]
    }

    function test_filterSegments(data) {
        const screen = openScores(false)
        part(part(screen, "scoresTab"), "scoresState").chooseFilter(data.segment === "segment_all" ? "exam" : "all")
        const segment = part(screen, data.segment)
        segment.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(part(screen, "scoresList").count, data.rows)
        verify(segment.checked)
        // The tiles follow the filter.
        compare(part(screen, "countTile").value, String(data.rows))
        compare(loads.count, 0)
    }

    function test_pullDownRefreshes_data() {
        return [
            { tag: "dragging", wheel: false },
            { tag: "mouse wheel", wheel: true }
        ]
    }

    function test_pullDownRefreshes(data) {
        const screen = openScores(false, 1000, 1600)
        const list = part(screen, "scoresList")
        // Once the weakest subject's card is in, the page has its full height.
        tryCompare(part(screen, "weakestCard"), "visible", true)
        waitForRendering(screen)
        // The list is shorter than the view and can still be pulled.
        verify(list.contentHeight < list.height)
        const x = list.width / 2
        if (data.wheel) {
            for (let i = 0; i < 5; ++i)
                mouseWheel(list, x, 200, 0, 120)
        } else {
            mousePress(list, x, 100)
            for (let y = 110; y <= 400; y += 10) {
                mouseMove(list, x, y)
                wait(10)
            }
            mouseRelease(list, x, 400)
        }
        tryVerify(() => loads.count >= 2)
        tryVerify(() => part(part(screen, "scoresTab"), "scoresState").loadState.ready)
    }

    function test_scrollingDownDoesNotRefresh() {
        const screen = openScores(false)
        mouseWheel(part(screen, "scoresList"), 100, 200, 0, -120)
        wait(100)
        compare(loads.count, 0)
    }

    function test_keysRefresh_data() {
        return [
            { tag: "F5", key: Qt.Key_F5, modifiers: Qt.NoModifier },
            { tag: "Ctrl+R", key: Qt.Key_R, modifiers: Qt.ControlModifier }
        ]
    }

    function test_keysRefresh(data) {
        const screen = openScores(false)
        keyClick(data.key, data.modifiers)
        tryVerify(() => loads.count >= 2)
    }

    function test_deleteDialogOpens_data() {
        return [
            { tag: "menu entry", how: "menu" },
            { tag: "long press", how: "press" },
            { tag: "Delete key", how: "key" }
        ]
    }

    function test_deleteDialogOpens(data) {
        const screen = openScores(false)
        const second = row(screen, 1)
        if (data.how === "menu") {
            mouseClick(part(second, "menuButton"))
            const entry = part(second, "deleteItem")
            tryCompare(entry, "visible", true)
            mouseClick(entry)
        } else if (data.how === "press") {
            mousePress(button(second))
            wait(1200)
            mouseRelease(button(second))
        } else {
            button(second).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
        }
        const dialog = part(part(screen, "scoresTab"), "deleteDialog")
        tryCompare(dialog, "opened", true)
        // Its buttons are laid out with the texts of this question by the next frame, asked for
        // here: held down, the press opened it while it waited, and no frame would follow.
        dialog.contentItem.Window.window.update()
        waitForRendering(dialog.contentItem)
        compare(dialog.title, "Resultaat verwijderen?")
        compare(dialog.text.split("\n")[0], second.productName)
        verify(dialog.text.split("\n")[1].endsWith(" · " + second.percentText))
        compare(dialog.confirmText, "Verwijderen")
        verify(Qt.colorEqual(dialog.confirmColor, Theme.errorRed))
        compare(openedResults.length, 0)

        mouseClick(part(dialog.contentItem, "cancelButton"))
        tryCompare(dialog, "visible", false)
        wait(100)
        compare(loads.count, 0)
        compare(part(screen, "scoresList").count, 7)
    }

    // The dialog is made the first time it asks, and asks again about the next row.
    function test_deleteDialogAsksAgain() {
        const screen = openScores(false)
        for (const index of [1, 0]) {
            const asked = row(screen, index)
            button(asked).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            const dialog = part(part(screen, "scoresTab"), "deleteDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text.split("\n")[0], asked.productName)
            verify(dialog.text.split("\n")[1].endsWith(" · " + asked.percentText))
            mouseClick(part(dialog.contentItem, "cancelButton"))
            tryCompare(dialog, "visible", false)
        }
        wait(100)
        compare(loads.count, 0)
    }

    function test_keyboardThroughRowsAndMenus() {
        const screen = openScores(false)
        const first = button(row(screen, 0))
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(part(row(screen, 0), "menuButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(button(row(screen, 1)).activeFocus)

        keyClick(Qt.Key_Return)
        compare(openedResults, [row(screen, 1).userTestId])

        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        const entry = part(row(screen, 1), "deleteItem")
        tryCompare(entry, "visible", true)
        keyClick(Qt.Key_Escape)
        tryCompare(entry, "visible", false)
        compare(loads.count, 0)
    }

    function test_deleteByKeyboardThroughTheMenu_data() {
        return [
            { tag: "Enter, Enter", open: Qt.Key_Return, choose: Qt.Key_Return },
            { tag: "Space, keypad Enter", open: Qt.Key_Space, choose: Qt.Key_Enter },
            { tag: "Enter, Space", open: Qt.Key_Return, choose: Qt.Key_Space }
        ]
    }

    // Tab to a row's menu, open it and choose "Verwijderen" without a mouse: the dialog asks,
    // and neither Enter nor Escape can answer yes.
    function test_deleteByKeyboardThroughTheMenu(data) {
        const screen = openScores(false)
        const second = row(screen, 1)
        button(row(screen, 0)).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(part(second, "menuButton").activeFocus, "Tab reaches the second row's menu")
        keyClick(data.open)
        const entry = part(second, "deleteItem")
        tryVerify(() => entry.activeFocus, 1000, "the entry takes the focus")
        keyClick(data.choose)

        const dialog = part(part(screen, "scoresTab"), "deleteDialog")
        tryCompare(dialog, "opened", true)
        // Its buttons are laid out with the texts of this question by the next frame.
        waitForRendering(dialog.contentItem)
        compare(dialog.text.split("\n")[0], second.productName)
        const focused = screen.Window.activeFocusItem
        verify(focused, "a control of the dialog has the focus")
        compare(focused.text, "Annuleren")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        wait(100)
        compare(loads.count, 0, "Enter does not delete")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        wait(100)
        compare(loads.count, 0, "Escape does not delete")
        compare(part(screen, "scoresList").count, 7)
    }

    function test_tilesShareOneHeight_data() {
        return [
            { tag: "480, a label wraps", width: 480, wraps: true },
            { tag: "1000", width: 1000, wraps: false }
        ]
    }

    function test_tilesShareOneHeight(data) {
        const screen = openScores(false, data.width)
        const tiles = ["countTile", "averageTile", "examsTile"].map(name => part(screen, name))
        const natural = tiles.map(tile => tile.implicitHeight)
        compare(Math.max(...natural) > Math.min(...natural), data.wraps)
        for (const tile of tiles)
            compare(tile.height, Math.max(...natural), tile.objectName)
    }

    function test_rowsKeepThePageInsets_data() {
        return [
            { tag: "699", width: 699, padding: 16 },
            { tag: "700", width: 700, padding: 24 },
            { tag: "1280", width: 1280, padding: 24 }
        ]
    }

    function test_rowsKeepThePageInsets(data) {
        const screen = openScores(false, data.width)
        const list = part(screen, "scoresList")
        const tile = part(screen, "countTile")
        const inset = Math.max(0, Math.floor((list.width - 1000) / 2)) + data.padding
        compare(tile.mapToItem(list, 0, 0).x, inset)
        compare(button(row(screen, 0)).mapToItem(list, 0, 0).x, inset + 1)
    }

    function test_opensAtTheTop_data() {
        return [
            { tag: "480", width: 480 },
            { tag: "1000", width: 1000 }
        ]
    }

    // The chart comes with the results and makes the list's header taller; the page still
    // opens at its title.
    function test_opensAtTheTop(data) {
        const screen = openScores(false, data.width)
        const list = part(screen, "scoresList")
        verify(part(screen, "progressCard").visible)
        compare(list.contentY, list.originY)
        verify(part(screen, "countTile").mapToItem(list, 0, 0).y > 0)
    }

    // What the chart says of the result in that row: "{date}, {Oefening|Proefexamen} {product},
    // {p} procent, {voldoende|onvoldoende}", from the row's own spoken parts.
    function chartTextOf(rowItem) {
        const parts = button(rowItem).Accessible.name.split(", ")
        const kind = parts[1] === "Examen" ? "Proefexamen" : "Oefening"
        return [parts[2], kind + " " + parts[0], parts[4], parts[5]].join(", ")
    }

    function test_chartInReadingOrder() {
        const screen = openScores(false)
        const chart = part(screen, "progressChart")
        tryCompare(part(screen, "weakestCard"), "visible", true)
        part(screen, "segment_exam").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(screen.Window.activeFocusItem.Accessible.name,
                part(part(screen, "weakestCard"), "practiseButton").accessibleName,
                "Tab goes from the filter to the weakest subject's button")
        keyClick(Qt.Key_Tab)
        verify(chart.activeFocus, "and from there to the chart")
        compare(chart.Accessible.role, Accessible.Chart)
        compare(chart.Accessible.name, "Grafiek van je scores, 7 toetsen")
        keyClick(Qt.Key_Tab)
        verify(button(row(screen, 0)).activeFocus, "and from the chart to the first result")
        keyClick(Qt.Key_Backtab)
        verify(chart.activeFocus, "Shift+Tab comes back")
    }

    function test_chartKeys_data() {
        // Rows of the list are newest first; the chart runs oldest first.
        return [
            { tag: "Right starts at the oldest", keys: [Qt.Key_Right], row: 6 },
            { tag: "Right, Right", keys: [Qt.Key_Right, Qt.Key_Right], row: 5 },
            { tag: "Left starts at the newest", keys: [Qt.Key_Left], row: 0 },
            { tag: "Right stops at the newest", keys: [Qt.Key_End, Qt.Key_Right], row: 0 },
            { tag: "Home", keys: [Qt.Key_End, Qt.Key_Home], row: 6 },
            { tag: "Left stops at the oldest", keys: [Qt.Key_Home, Qt.Key_Left], row: 6 },
            { tag: "End, Left", keys: [Qt.Key_End, Qt.Key_Left], row: 1 }
        ]
    }

    function test_chartKeys(data) {
        const screen = openScores(false)
        const chart = part(screen, "progressChart")
        const tip = part(chart, "chartTip")
        verify(!tip.visible)
        chart.forceActiveFocus(Qt.TabFocusReason)
        for (const key of data.keys)
            keyClick(key)
        const expected = chartTextOf(row(screen, data.row))
        compare(chart.Accessible.name, expected)
        verify(chart.Accessible.description !== "")
        verify(tip.visible)
        compare(tip.children[0].text, expected)
        // The focus stays on the chart or the point it says, through which keys reach it.
        verify(chart.activeFocus || part(chart, "pointSpoken").activeFocus)

        keyClick(Qt.Key_Tab)
        verify(!tip.visible, "the tip goes with the focus")
        compare(chart.Accessible.name, "Grafiek van je scores, 7 toetsen")
    }

    function test_chartFollowsTheFilter() {
        const screen = openScores(false)
        const state = part(part(screen, "scoresTab"), "scoresState")
        const card = part(screen, "progressCard")
        const chart = part(screen, "progressChart")
        state.chooseFilter("exercise")
        verify(card.visible)
        compare(chart.Accessible.name, "Grafiek van je scores, 3 toetsen")
        chart.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_End)
        compare(chart.Accessible.name, chartTextOf(row(screen, 0)))
        verify(chart.Accessible.name.includes(", Oefening "))
        // A line per product and what filled and hollow points mean, after two repeaters.
        compare(part(card, "legend").children.length - 4, state.chart.lines.length)
        const filled = part(card, "legendFilled")
        const hollow = part(card, "legendHollow")
        compare(filled.children[1].text, "Voldoende")
        compare(hollow.children[1].text, "Onvoldoende")
        verify(!Qt.colorEqual(filled.children[0].color, hollow.children[0].color))
        verify(Qt.colorEqual(hollow.children[0].color, Theme.surface))
    }

    function test_trendIsHeard() {
        const screen = openScores(false)
        const trend = part(part(screen, "progressCard"), "trend")
        compare(trend.Accessible.role, Accessible.StaticText)
        // Like with like: the newest result's product, named, against its own before.
        verify(/^Je laatste toets van Calmira Topografie had \d+ procent, (\d+ procentpunten? (hoger|lager) dan|even hoog als) de toets daarvoor$/
               .test(trend.Accessible.name), trend.Accessible.name)
    }

    // A pointer on a point shows its tip; one away from the points takes it away; a tap on a
    // point gives the chart the focus as well.
    function test_pointerAndTap() {
        const screen = openScores(false)
        const chart = part(screen, "progressChart")
        const tip = part(chart, "chartTip")
        // The third oldest result, 42 %, lies in the middle with room above for its tip, which
        // is centred over it.
        chart.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        const x = tip.x + tip.width / 2
        const y = tip.y + tip.height + 12
        const expected = chart.Accessible.name
        part(screen, "segment_all").forceActiveFocus(Qt.TabFocusReason)
        verify(!tip.visible)

        mouseMove(chart, x, y)
        tryCompare(tip, "visible", true)
        compare(tip.children[0].text, expected)
        mouseMove(chart, x, chart.height - 2)
        tryCompare(tip, "visible", false)

        mouseClick(chart, x + 2, y - 2)
        verify(chart.activeFocus)
        verify(tip.visible)
        compare(chart.Accessible.name, expected)
        mouseClick(chart, x, chart.height - 2)
        verify(!tip.visible)
    }

    function test_weakestSubjectCard_data() {
        return [
            { tag: "480", width: 480 },
            { tag: "1280", width: 1280 }
        ]
    }

    // Between the filter and the list once the details are in; its button names the subject
    // and opens the setup of its product.
    function test_weakestSubjectCard(data) {
        const screen = openScores(false, data.width)
        const card = part(screen, "weakestCard")
        tryCompare(card, "visible", true)
        // Laid out around the card by the next frame, the page still at its top.
        waitForRendering(screen)
        verify(part(screen, "scoresList").atYBeginning)
        const weakest = part(part(screen, "scoresTab"), "scoresState").weakest
        compare(part(card, "weakestText").text, weakest.text)
        compare(part(card, "weakestText").Accessible.role, Accessible.StaticText)
        const button = part(card, "practiseButton")
        compare(button.accessibleName, weakest.practiseName)
        verify(button.accessibleName.startsWith("Oefen dit onderwerp: "))
        const list = part(screen, "scoresList")
        const cardTop = card.mapToItem(list, 0, 0).y
        verify(cardTop > part(screen, "filter").mapToItem(list, 0, 0).y)
        verify(cardTop + card.height < row(screen, 0).mapToItem(list, 0, 0).y)
        compare(card.width, part(screen, "filter").parent.width)

        button.takeFocus()
        keyClick(Qt.Key_Space)
        compare(openedSetups, ["Brisko Basis"])
        compare(openedResults.length, 0)
        compare(loads.count, 0)
    }

    function test_demoShowsTheNotice() {
        const screen = openScores(true)
        verify(!part(screen, "weakestCard").visible)
        verify(part(screen, "demoScores").visible)
        compare(part(screen, "demoNotice").text,
                "In de demo worden scores niet bewaard. Je ziet je uitslag direct na elke oefening.")
        verify(!part(screen, "pullDownRefresh").visible)
        verify(!part(screen, "scoresProgress").visible)
        keyClick(Qt.Key_F5)
        compare(loads.count, 0)
    }
}

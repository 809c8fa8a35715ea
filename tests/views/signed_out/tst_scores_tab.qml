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

    // The result ids of the pages the navigator was asked to open, read as it asked (the
    // state it handed over goes with its page, and here no page comes).
    property var openedResults: []

    Connections {
        target: SessionScope.navigator

        function onPushRequested(page, properties) {
            testCase.openedResults.push(properties.result.resultId)
        }
    }

    function part(within, name) {
        const found = findChild(within, name)
        verify(found, name)
        return found
    }

    // Signs in, opens the scores tab and waits for its list.
    function openScores(demo, width) {
        if (demo)
            TestSession.startDemo()
        else
            TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
        const window = createTemporaryObject(screenInWindow, testCase, { width: width || 1000 })
        verify(window)
        waitForRendering(window.screen)
        part(window.screen, "homeState").chooseTab(1)
        const tab = part(window.screen, "scoresTab")
        const state = part(tab, "scoresState")
        tryCompare(state, "status", ScoresTabState.Loaded)
        loads.target = state
        loads.clear()
        openedResults = []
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
        compare(part(screen, "countTile").value, "7")
        compare(loads.count, 0)
    }

    function test_pullDownRefreshes_data() {
        return [
            { tag: "dragging", wheel: false },
            { tag: "mouse wheel", wheel: true }
        ]
    }

    function test_pullDownRefreshes(data) {
        const screen = openScores(false)
        const list = part(screen, "scoresList")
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
        tryCompare(part(part(screen, "scoresTab"), "scoresState"), "status", ScoresTabState.Loaded)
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
        // Its buttons are laid out with the texts of this question by the next frame.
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

    function test_demoShowsTheNotice() {
        const screen = openScores(true)
        verify(part(screen, "demoScores").visible)
        compare(part(screen, "demoNotice").text,
                "In de demo worden scores niet bewaard. Je ziet je uitslag direct na elke oefening.")
        verify(!part(screen, "pullDownRefresh").visible)
        verify(!part(screen, "scoresProgress").visible)
        keyClick(Qt.Key_F5)
        compare(loads.count, 0)
    }
}

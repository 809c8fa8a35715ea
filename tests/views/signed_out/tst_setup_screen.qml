import QtQuick
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "SetupScreen"
    when: windowShown

    ProductsTabState {
        id: products

        scope: SessionScope
    }

    Component {
        id: screenInWindow

        Window {
            id: window

            property alias screen: screen
            required property SetupScreenState screenState

            width: 1000
            height: 800
            visible: true

            SetupScreen {
                id: screen

                anchors.fill: parent
                screenState: window.screenState
            }
        }
    }

    Component {
        id: homeInWindow

        Window {
            property alias home: home

            width: 1000
            height: 800
            visible: true

            HomeScreen {
                id: home

                anchors.fill: parent
            }
        }
    }

    function signIn(demo) {
        if (demo)
            TestSession.startDemo()
        else
            TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
    }

    // The setup of the first product, loaded.
    // The first product, or the one of that name.
    function showScreen(width, openAsExam, name) {
        const model = products.products
        let row = 0
        while (name && model.data(model.index(row, 0), ProductListModel.NameRole) !== name)
            verify(++row < model.rowCount(), name)
        const product = model.data(model.index(row, 0), ProductListModel.ProductRole)
        const window = createTemporaryObject(screenInWindow, testCase,
                                             { width: width,
                                               screenState: TestScreens.setup(product, openAsExam) })
        verify(window)
        tryVerify(() => window.screen.screenState.loadState.ready)
        // A frame asked for, to wait for: the loaded screen may have drawn its last during the
        // wait above, and none would follow.
        window.update()
        waitForRendering(window.screen)
        return window.screen
    }

    function part(within, name) {
        const found = findChild(within, name)
        verify(found, name)
        return found
    }

    // Every visible item of that name under `item`, in order.
    function all(item, name) {
        const found = []
        const collect = parent => {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (!child.visible)
                    continue
                if (child.objectName === name)
                    found.push(child)
                collect(child)
            }
        }
        collect(item)
        return found
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function test_productCardOpensTheSetup_data() {
        return [
            { tag: "Oefenen", button: "practiseButton", exam: false },
            { tag: "Examen", button: "examButton", exam: true }
        ]
    }

    function test_productCardOpensTheSetup(data) {
        signIn(false)
        const home = createTemporaryObject(homeInWindow, testCase).home
        waitForRendering(home)
        const opened = []
        const record = (page, properties) => opened.push({ page: page.toString(),
                                                           exam: properties.screenState.openAsExam,
                                                           product: properties.screenState.productName })
        SessionScope.navigator.pushRequested.connect(record)
        mouseClick(part(home, data.button))
        SessionScope.navigator.pushRequested.disconnect(record)
        compare(opened.length, 1)
        verify(opened[0].page.endsWith("/screens/setup/SetupScreen.qml"), opened[0].page)
        compare(opened[0].exam, data.exam)
        verify(opened[0].product !== "")
    }

    function test_layout_data() {
        return [
            { tag: "999 wide", width: 999, large: false },
            { tag: "1000 wide", width: 1000, large: true }
        ]
    }

    function test_layout(data) {
        signIn(false)
        const screen = showScreen(data.width, false)
        compare(part(screen, "summaryCard").visible, data.large)
        compare(part(screen, "bottomBar").visible, !data.large)
        const starts = all(screen, "startButton")
        compare(starts.length, 1)
        compare(starts[0].text, "Start oefening")
        verify(!starts[0].enabled)
        compare(all(screen, "summaryText")[0].text, "Kies je onderwerpen")
    }

    function test_choosingSubjects() {
        signIn(false)
        const screen = showScreen(700, false)
        const setupState = screen.screenState
        const tile = all(screen, "mainSubjectTile")[0]
        compare(all(tile, "subjectRow").length, 0)

        mouseClick(part(tile, "expandButton"))
        const rows = all(tile, "subjectRow")
        verify(rows.length > 1)
        mouseClick(part(rows[0], "subjectCheckBox"))
        compare(setupState.chosenSubjectsText, "1 gekozen")
        compare(part(tile, "mainCheckBox").checkState, Qt.PartiallyChecked)
        verify(part(screen, "countSlider").visible)
        compare(part(screen, "questionCount").text, String(setupState.questionCount))

        // The box of a partly chosen main subject chooses all of it; once more, none.
        mouseClick(part(tile, "mainCheckBox"))
        compare(part(tile, "mainCheckBox").checkState, Qt.Checked)
        mouseClick(part(tile, "mainCheckBox"))
        compare(part(tile, "mainCheckBox").checkState, Qt.Unchecked)
        compare(setupState.chosenSubjectsText, "0 gekozen")
        verify(part(screen, "numberHint").visible)
    }

    function test_accessibleNames() {
        signIn(false)
        const screen = showScreen(1000, false)
        const tile = all(screen, "mainSubjectTile")[0]
        compare(part(tile, "mainCheckBox").Accessible.name, tile.name)
        mouseClick(part(tile, "expandButton"))
        const rows = all(tile, "subjectRow")
        for (const row of rows)
            compare(part(row, "subjectCheckBox").Accessible.name, row.name)

        mouseClick(part(screen, "examOption"))
        const radios = all(screen, "radioTile")
        verify(radios.length > 1)
        for (const radio of radios)
            compare(part(radio, "examRadio").Accessible.name, radio.name)
        compare(part(screen, "timerSwitch").Accessible.name, "Met timer")
    }

    function test_examChoice() {
        signIn(false)
        const screen = showScreen(1000, true)
        const setupState = screen.screenState
        verify(part(screen, "examCard").visible)
        verify(!part(screen, "subjectsCard").visible)
        const start = all(screen, "startButton")[0]
        compare(start.text, "Start examen")
        verify(!start.enabled)

        mouseClick(all(screen, "radioTile")[1])
        verify(part(all(screen, "radioTile")[1], "examRadio").checked)
        verify(start.enabled)
        mouseClick(part(screen, "timerSwitch"))
        verify(!setupState.withTimer)
        compare(all(screen, "summaryText")[0].text, setupState.examQuestions + " vragen · zonder timer")
    }

    function test_demoExamOption_data() {
        return [
            { tag: "the demo", demo: true, product: "", subtitle: "Niet in de demo" },
            { tag: "a package without exams", demo: false, product: "Brisko Taalbox",
              subtitle: "Niet in dit pakket" }
        ]
    }

    function test_demoExamOption(data) {
        signIn(data.demo)
        const screen = showScreen(1000, true, data.product)
        const option = part(screen, "examOption")
        compare(option.opacity, 0.45)
        compare(part(option, "subtitle").text, data.subtitle)
        mouseClick(option)
        verify(!screen.screenState.exam)
        verify(part(screen, "subjectsCard").visible)
    }
}

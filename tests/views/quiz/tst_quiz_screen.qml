import QtQuick
import QtQuick.Controls
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "QuizScreen"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            id: window

            property alias screen: screen
            required property QuizScreenState screenState

            width: 1000
            height: 800
            visible: true

            QuizScreen {
                id: screen

                anchors.fill: parent
                screenState: window.screenState
            }
        }
    }

    // A part of the quiz screen, loaded from its own folder.
    readonly property Component chipComponent: Qt.createComponent("qrc:/Veltora/screens/quiz/TimerChip.qml")

    Component {
        id: plainTextComponent

        Text {
            textFormat: Text.PlainText
        }
    }

    // A quiz of a started test (`run`) or of a redo's questions (`redo`), as the navigator opens it.
    function showQuiz(width, inputs) {
        const productName = inputs.productName ?? "Rijbewijs B"
        const quiz = inputs.redo ? TestScreens.redo(inputs.redo, productName)
                                 : TestScreens.quiz(inputs.run, productName)
        const window = createTemporaryObject(screenInWindow, testCase, { width: width, screenState: quiz })
        waitForRendering(window.contentItem)
        // The side column's overview comes after the first frame; laid out in the next.
        if (window.screen.large) {
            tryCompare(findChild(window.screen, "sideOverview"), "status", Loader.Ready)
            waitForRendering(window.contentItem)
        }
        window.screen.forceActiveFocus()
        return window
    }

    function exercise(width) {
        return showQuiz(width || 1000, { run: QuizSamples.test("exercise", 3, 0, 3, "") })
    }

    function options(window) {
        const column = findChild(window.screen, "options")
        const found = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].colors !== undefined)
                found.push(column.children[i])
        }
        return found
    }

    // The icon each option shows: "check" on the right answer, "close" on a wrong choice.
    function icons(window) {
        return options(window).map(option => option.colors.icon)
    }

    // The question and its options come in the page's first frame; the side column's grid is
    // made after it, between frames, so that a long test opens without a stall.
    function test_overviewMadeAfterTheQuestion() {
        const quiz = TestScreens.quiz(QuizSamples.test("exercise", 2000, 0, 3, ""), "Rijbewijs B")
        const window = createTemporaryObject(screenInWindow, testCase, { width: 1000, screenState: quiz })
        verify(findChild(window.screen, "questionText"))
        compare(options(window).length, 3)
        const side = findChild(window.screen, "sideOverview")
        compare(side.item, null)
        tryCompare(side, "status", Loader.Ready)
        const grid = findChild(side, "grid")
        grid.forceLayout()
        compare(grid.itemAtIndex(0).Accessible.name, "Vraag 1, niet beantwoord, huidige")
    }

    // In a narrow window the overview lives in the sheet, made when the sheet first opens.
    function test_sheetMadeWhenOpened() {
        const window = exercise(700)
        const sheet = findChild(window.screen, "overviewSheet")
        compare(findChild(sheet.contentItem, "grid"), null)
        mouseClick(findChild(window.screen, "overviewButton"))
        tryCompare(sheet, "opened", true)
        const grid = findChild(sheet.contentItem, "grid")
        verify(grid)
        compare(grid.count, 3)
        mouseClick(grid.itemAtIndex(2))
        tryCompare(sheet, "visible", false)
        compare(findChild(window.screen, "positionText").text, "Vraag 3 / 3")
    }

    function test_layoutSwitch_data() {
        return [
            { tag: "999", width: 999, side: false },
            { tag: "1000", width: 1000, side: true }
        ]
    }

    function test_layoutSwitch(data) {
        const window = exercise(data.width)
        compare(findChild(window.screen, "sideColumn").visible, data.side)
        // The button to the sheet is made only where it shows.
        compare(findChild(window.screen, "overviewButton") !== null, !data.side)
    }

    // In a short wide window the side column scrolls as a whole: the grid keeps all its rows,
    // and the legend and the buttons under it their room.
    function test_sideColumnScrollsAsAWhole() {
        const window = showQuiz(1000, { run: QuizSamples.test("exam", 60, 0, 3, "") })
        window.height = 400
        waitForRendering(window.contentItem)
        const side = findChild(window.screen, "sideColumn")
        const scroll = findChild(side, "sideScroll")
        const grid = findChild(side, "grid")
        const legend = findChild(side, "legend")
        const finish = findChild(side, "overviewFinishButton")
        verify(grid.height >= 2 * grid.cellHeight, "the grid keeps two rows")
        compare(legend.height, legend.implicitHeight)
        compare(finish.height, finish.implicitHeight)
        verify(scroll.contentHeight > scroll.availableHeight, "the column is taller than the window")

        const flickable = scroll.contentItem
        flickable.contentY = flickable.contentHeight - flickable.height
        waitForRendering(window.contentItem)
        verify(finish.mapToItem(flickable, 0, finish.height).y <= flickable.height,
               "scrolled down, the last button shows whole")
    }

    // A long test's grid is no taller than its room, so that it makes the cells in view, not
    // one per question.
    function test_longTestMakesOnlyTheCellsInView() {
        const window = showQuiz(1000, { run: QuizSamples.test("exam", 2000, 0, 3, "") })
        const grid = findChild(findChild(window.screen, "sideColumn"), "grid")
        verify(grid.height < grid.contentHeight, "the grid scrolls itself")
        verify(grid.contentItem.children.length < 200,
               "made " + grid.contentItem.children.length + " cells")
    }

    // The subject trail (and the stripe beside it) keeps to its one line when the window
    // narrows, above the question.
    function test_trailAfterNarrowing() {
        const window = showQuiz(1280, { run: QuizSamples.test("exam", 2, 0, 3, "") })
        window.width = 480
        waitForRendering(window.contentItem)
        const trail = findChild(window.screen, "trail")
        compare(trail.lineCount, 1)
        compare(trail.height, trail.implicitHeight)
        const questionText = findChild(window.screen, "questionText")
        verify(questionText.mapToItem(trail, 0, 0).y >= trail.height)
    }

    function test_productNameIsPlainText() {
        const window = showQuiz(1000, { run: QuizSamples.test("exam", 2, 0, 3, ""),
                                        productName: "<b>Rijbewijs</b> B" })
        const subtitle = findChild(window.screen, "subtitle")
        const typed = createTemporaryObject(plainTextComponent, testCase,
                                            { text: subtitle.text, font: subtitle.font })
        compare(subtitle.implicitWidth, typed.implicitWidth)
    }

    function test_titles_data() {
        return [
            { tag: "exercise", kind: "exercise", title: "Oefening", legend: ["Huidige", "Goed", "Fout", "Nog te doen", "Gemarkeerd"] },
            { tag: "exam", kind: "exam", title: "Proefexamen Verkeersregels", legend: ["Huidige", "Beantwoord", "Nog te doen", "Gemarkeerd"] },
            { tag: "redo", kind: "", title: "Foute vragen oefenen", legend: ["Huidige", "Goed", "Fout", "Nog te doen"] }
        ]
    }

    function test_titles(data) {
        const window = data.kind === "" ? showQuiz(1000, { redo: QuizSamples.redo(2) })
                                        : showQuiz(1000, { run: QuizSamples.test(data.kind, 2, 0, 3, "") })
        compare(findChild(window.screen, "title").text, data.title)
        compare(findChild(window.screen, "subtitle").text, "Rijbewijs B")
        const legend = findChild(findChild(window.screen, "sideColumn"), "legend")
        const texts = []
        for (let i = 0; i < legend.children.length; ++i) {
            const entry = legend.children[i]
            if (entry.modelData !== undefined)
                texts.push(entry.modelData.text)
        }
        compare(texts, data.legend)
    }

    function test_optionLooks_data() {
        return [
            { tag: "exercise, wrong", kind: "exercise", key: Qt.Key_B, icons: ["check", "close", ""],
              frames: [Theme.green, Theme.errorRed, Theme.faintLine], verdict: true },
            { tag: "exercise, right", kind: "exercise", key: Qt.Key_A, icons: ["check", "", ""],
              frames: [Theme.green, Theme.faintLine, Theme.faintLine], verdict: true },
            { tag: "exam", kind: "exam", key: Qt.Key_B, icons: ["", "dot", ""],
              frames: [Theme.line, Theme.deepRed, Theme.line], verdict: false }
        ]
    }

    function test_optionLooks(data) {
        const window = showQuiz(1000, { run: QuizSamples.test(data.kind, 3, 0, 3, "") })
        compare(icons(window), ["", "", ""])
        keyClick(data.key)
        compare(icons(window), data.icons)
        const found = options(window)
        for (let i = 0; i < found.length; ++i)
            tryVerify(() => Qt.colorEqual(findChild(found[i], "optionFrame").border.color, data.frames[i]))
        compare(findChild(window.screen, "verdict").visible, data.verdict)
        if (data.verdict)
            compare(findChild(window.screen, "verdictText").text,
                    data.key === Qt.Key_A ? "Goed — dat klopt" : "Helaas, dat is niet goed")
    }

    function test_accessibleNames() {
        const window = exercise(1000)
        keyClick(Qt.Key_B)
        compare(options(window).map(option => option.Accessible.name),
                ["Antwoord A: Antwoord 1, goed", "Antwoord B: Antwoord 2, fout", "Antwoord C: Antwoord 3"])
        const grid = findChild(findChild(window.screen, "sideColumn"), "grid")
        grid.forceLayout()
        compare(grid.itemAtIndex(0).Accessible.name, "Vraag 1, beantwoord, fout, huidige")
        compare(grid.itemAtIndex(1).Accessible.name, "Vraag 2, niet beantwoord")
    }

    function test_keyboard_data() {
        return [
            { tag: "right arrow", keys: [Qt.Key_Right], position: "Vraag 2 / 3", dialog: false },
            { tag: "page down twice", keys: [Qt.Key_PageDown, Qt.Key_PageDown], position: "Vraag 3 / 3", dialog: false },
            { tag: "enter moves on", keys: [Qt.Key_Return], position: "Vraag 2 / 3", dialog: false },
            { tag: "left on the first", keys: [Qt.Key_Left], position: "Vraag 1 / 3", dialog: false },
            { tag: "enter on the last asks", keys: [Qt.Key_End, Qt.Key_Right, Qt.Key_Right, Qt.Key_Return],
              position: "Vraag 3 / 3", dialog: true },
            { tag: "escape after an answer asks", keys: [Qt.Key_A, Qt.Key_Escape], position: "Vraag 1 / 3", dialog: true },
            { tag: "inert under a dialog", keys: [Qt.Key_A, Qt.Key_Escape, Qt.Key_Right, Qt.Key_C],
              position: "Vraag 1 / 3", dialog: true }
        ]
    }

    function test_keyboard(data) {
        const window = exercise(1000)
        for (const key of data.keys)
            keyClick(key)
        compare(findChild(window.screen, "positionText").text, data.position)
        tryCompare(findChild(window.screen, "quizDialog"), "visible", data.dialog)
        compare(window.screen.screenState.answeredCount, data.keys.indexOf(Qt.Key_A) >= 0 ? 1 : 0)
    }

    function test_escapeInTheDialogAnswersNo() {
        const window = exercise(1000)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Escape)
        const dialog = findChild(window.screen, "quizDialog")
        tryCompare(dialog, "visible", true)
        compare(findChild(dialog.contentItem, "confirmButton").text, "Stoppen")
        tryVerify(() => window.activeFocusItem?.text === "Doorgaan", 1000, "the safe button has the focus")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        tryCompare(window.screen.screenState.prompt, "showing", false)
        compare(window.screen.screenState.answeredCount, 1)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", true)
    }

    function test_sheetClosesWhenTheWindowGrows() {
        const window = exercise(700)
        mouseClick(findChild(window.screen, "overviewButton"))
        const sheet = findChild(window.screen, "overviewSheet")
        tryCompare(sheet, "opened", true)
        window.width = 1000
        tryCompare(sheet, "visible", false)
    }

    function test_timeUpClosesTheSheetAndZoom() {
        const window = exercise(700)
        mouseClick(findChild(window.screen, "overviewButton"))
        const sheet = findChild(window.screen, "overviewSheet")
        tryCompare(sheet, "opened", true)
        window.screen.screenState.closeOverlaysRequested()
        tryCompare(sheet, "visible", false)

        window.screen.screenState.zoom("qrc:/Veltora/assets/brands/brisko_logo.png")
        const zoom = findChild(window.screen, "zoomDialog")
        tryCompare(zoom, "opened", true)
        window.screen.screenState.closeOverlaysRequested()
        tryCompare(zoom, "visible", false)
    }

    // The zoom is made the first time an image is zoomed, shows it, and gives the focus back to
    // the page when it closes.
    function test_zoomMadeWhenFirstAsked() {
        const window = exercise(1000)
        compare(findChild(window.screen, "zoomDialog"), null)
        const image = "qrc:/Veltora/assets/brands/brisko_logo.png"
        window.screen.screenState.zoom(image)
        const zoom = findChild(window.screen, "zoomDialog")
        tryCompare(zoom, "opened", true)
        compare(zoom.source, image)
        keyClick(Qt.Key_Escape)
        tryCompare(zoom, "visible", false)
        tryVerify(() => window.screen.activeFocus, 1000, "the page has the focus again")
        keyClick(Qt.Key_Right)
        compare(findChild(window.screen, "positionText").text, "Vraag 2 / 3")
    }

    // "Vorige vraag" is an outlined icon button; "Volgende" carries its chevron after the text.
    function test_movingButtonsLook() {
        const window = exercise(480)
        const previous = findChild(window.screen, "previousButton")
        verify(previous.background.border.width > 0)
        compare(previous.background.border.color, Theme.line)
        const next = findChild(window.screen, "nextButton")
        const chevron = findChild(next, "trailingIcon")
        verify(chevron.visible)
        compare(chevron.name, "chevron_right")
        verify(chevron.mapToItem(next, 0, 0).x > findChild(next, "label").mapToItem(next, 0, 0).x)
    }

    function test_lastQuestionButtons_data() {
        return [
            { tag: "exercise", run: () => QuizSamples.test("exercise", 2, 0, 3, ""), redo: false, label: "Afronden" },
            { tag: "redo", run: () => QuizSamples.redo(2), redo: true, label: "Klaar" }
        ]
    }

    function test_lastQuestionButtons(data) {
        const window = data.redo ? showQuiz(1000, { redo: data.run() }) : showQuiz(1000, { run: data.run() })
        verify(!findChild(window.screen, "previousButton").enabled)
        verify(findChild(window.screen, "nextButton").visible)
        compare(findChild(window.screen, "finishButton"), null)
        keyClick(Qt.Key_Right)
        verify(findChild(window.screen, "previousButton").enabled)
        verify(!findChild(window.screen, "nextButton").visible)
        compare(findChild(window.screen, "finishButton").text, data.label)
    }

    function test_markForLater_data() {
        return [
            { tag: "exam", kind: "exam", marking: true },
            { tag: "redo", kind: "", marking: false }
        ]
    }

    // The M key and the card's button mark the question; its cell shows the mark.
    function test_markForLater(data) {
        const window = data.kind === "" ? showQuiz(1000, { redo: QuizSamples.redo(2) })
                                        : showQuiz(1000, { run: QuizSamples.test(data.kind, 2, 0, 3, "") })
        const button = findChild(window.screen, "markButton")
        const firstMarked = findChild(window.screen, "firstMarkedButton")
        compare(button.visible, data.marking)
        compare(firstMarked.visible, data.marking)
        if (!data.marking)
            return
        compare(button.text, "Markeren")
        verify(!firstMarked.enabled)
        keyClick(Qt.Key_M)
        compare(button.text, "Markering weg")
        verify(firstMarked.enabled)
        const grid = findChild(findChild(window.screen, "sideColumn"), "grid")
        tryVerify(() => grid.itemAtIndex(0) !== null)
        const markShown = index => findChild(grid.itemAtIndex(index), "cellMark")?.visible ?? false
        verify(markShown(0))
        verify(!markShown(1))
        compare(grid.itemAtIndex(0).Accessible.name, "Vraag 1, niet beantwoord, gemarkeerd, huidige")
        button.clicked()
        compare(button.text, "Markeren")
        verify(!markShown(0))
    }

    function test_clockChip_data() {
        return [
            { tag: "calm", text: "5:01", tone: Tones.Calm, fill: Theme.redTint },
            { tag: "five minutes", text: "5:00", tone: Tones.Warning, fill: Theme.lightAmber },
            { tag: "last minute", text: "1:00", tone: Tones.Bad, fill: Theme.lightErrorRed }
        ]
    }

    function test_clockChip(data) {
        const chip = createTemporaryObject(testCase.chipComponent, testCase, { text: data.text, tone: data.tone })
        compare(chip.color, data.fill)
        const narrow = createTemporaryObject(testCase.chipComponent, testCase, { text: "1:11" })
        const broad = createTemporaryObject(testCase.chipComponent, testCase, { text: "8:08" })
        compare(narrow.implicitWidth, broad.implicitWidth)
    }

    function test_timedExamShowsTheChip() {
        const window = showQuiz(1000, { run: QuizSamples.test("exam", 2, 90, 3, "") })
        const chip = findChild(window.screen, "timerChip")
        verify(chip.visible)
        // The clock runs from the page's opening: on a busy machine a second may be gone.
        const clock = window.screen.screenState.clock
        verify(clock.remaining > 85 && clock.remaining <= 90, "remaining " + clock.remaining)
        const seconds = clock.remaining - 60
        compare(chip.text, "1:" + seconds)
        compare(chip.Accessible.name, "Nog 1 minuten " + seconds + " seconden")
        // Within five minutes from the start.
        compare(chip.tone, Tones.Warning)
    }

    // An untimed test's page carries the chip hidden, without its figures.
    function test_clockFiguresMadeOnlyWhenTimed_data() {
        return [
            { tag: "timed exam", type: "exam", seconds: 90, made: true },
            { tag: "exam without a limit", type: "exam", seconds: 0, made: false },
            { tag: "exercise", type: "exercise", seconds: 0, made: false }
        ]
    }

    function test_clockFiguresMadeOnlyWhenTimed(data) {
        const window = showQuiz(1000, { run: QuizSamples.test(data.type, 2, data.seconds, 3, "") })
        const chip = findChild(window.screen, "timerChip")
        compare(chip.visible, data.made)
        compare(findChild(chip, "clockFigures") !== null, data.made)
    }

    function test_failedImageShowsNothing() {
        const window = showQuiz(1000, { run: QuizSamples.test("exercise", 1, 0, 3, "http://127.0.0.1:9/geen.png") })
        const image = findChild(window.screen, "questionImage")
        tryCompare(image, "status", Image.Error)
        verify(!image.visible)
        compare(image.height, 0)
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

// The sample student's results on the stand-in service: 90001 is an exercise of ten
// questions, 90002 a mock exam of twelve.
TestCase {
    id: testCase

    name: "ResultScreen"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            id: window

            property alias screen: screen
            required property ResultScreenState screenState

            width: 1000
            height: 900
            visible: true

            ResultScreen {
                id: screen

                anchors.fill: parent
                screenState: window.screenState
            }
        }
    }

    Component {
        id: plainText

        Text {
            textFormat: Text.PlainText
        }
    }

    // The text stands as the service sent it, tags and all, not as formatted text.
    function shownAsTyped(text) {
        const typed = createTemporaryObject(plainText, testCase, { text: text.text, font: text.font })
        return typed.implicitWidth === text.implicitWidth
    }

    function signIn() {
        TestSession.signIn("student@example.com")
        tryCompare(SessionScope.session, "signedIn", true)
    }

    function cleanup() {
        TestSession.signOut()
        tryCompare(SessionScope.session, "signedIn", false)
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function mainSubject(name, correct, total, subjects) {
        const children = []
        for (let i = 0; i < subjects; ++i)
            children.push({ name: name + " " + (i + 1), correct: 1, total: 2, percentage: 50 })
        return { name: name, correct: correct, total: total,
                 percentage: total ? 100 * correct / total : 0, passed: correct * 2 > total,
                 subjects: children }
    }

    function showDetail(fields, width) {
        const window = createTemporaryObject(screenInWindow, testCase, {
            width: width, screenState: TestScreens.result(TestRecords.resultDetail(fields)) })
        verify(window)
        waitForRendering(window.screen)
        return window.screen
    }

    function failedExercise() {
        return { userTestId: 90001, date: "2026-02-12T10:00:00Z", productName: "Brisko Basis",
                 correct: 5, total: 8, percentage: 62.5, passed: false, durationSeconds: 300,
                 mainSubjects: [mainSubject("Spelling", 3, 4, 2), mainSubject("Rekenen", 2, 4, 0)] }
    }

    // The subject tiles in their order on the page.
    function subjectTiles(screen) {
        const found = []
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "subjectTile")
                    found.push(child)
                else
                    collect(child)
            }
        }
        collect(part(screen, "subjectsCard"))
        return found
    }

    function test_layout_data() {
        return [
            { tag: "narrow", width: 699, large: false, ring: 108 },
            { tag: "wide, stacked", width: 700, large: false, ring: 128 },
            { tag: "stacked", width: 999, large: false, ring: 128 },
            { tag: "side by side", width: 1000, large: true, ring: 128 }
        ]
    }

    function test_layout(data) {
        signIn()
        const screen = showDetail(failedExercise(), data.width)
        const main = part(screen, "mainColumn")
        const subjects = part(screen, "subjectsCard")
        const mainPlace = main.mapToItem(screen, 0, 0)
        const subjectsPlace = subjects.mapToItem(screen, 0, 0)
        compare(part(screen, "scoreRing").size, data.ring)
        if (data.large) {
            compare(subjectsPlace.y, mainPlace.y)
            fuzzyCompare(main.width / subjects.width, 5 / 6, 0.01)
        } else {
            verify(subjectsPlace.y >= mainPlace.y + main.height)
            compare(subjects.width, main.width)
        }
    }

    // After the window narrows, the subjects card's title keeps "zwakste eerst" on its line
    // and an opened main subject's rows keep their figures beside their names.
    function test_subjectsCardAfterNarrowing() {
        signIn()
        const screen = showDetail(failedExercise(), 1280)
        const tile = subjectTiles(screen)[1]
        mouseClick(part(tile, "tileHeader"))
        tryCompare(tile, "expanded", true)
        waitForRendering(screen)
        screen.Window.window.width = 480
        waitForRendering(screen)
        const trailing = part(part(screen, "subjectsCard"), "trailing")
        const title = trailing.parent.children[0]
        compare(title.lineCount, 1)
        compare(title.height, title.implicitHeight)
        verify(Math.abs(trailing.mapToItem(title, 0, 0).y) < title.height)
        const name = part(tile, "subjectName")
        compare(name.lineCount, 1)
        compare(name.height, name.implicitHeight)
        verify(Math.abs(part(tile, "tally").mapToItem(name, 0, 0).y) < name.height)
    }

    function test_failedExercise() {
        signIn()
        const screen = showDetail(failedExercise(), 480)
        compare(findChild(part(screen, "pageHeader"), "subtitle").text, "12 feb 2026 · Brisko Basis")
        compare(part(screen, "verdictPill").label, "Onvoldoende")
        compare(part(screen, "verdictLine").text, "Je had 3 vragen fout. Oefen ze meteen opnieuw.")
        compare(part(screen, "timeTile").label, "Tijd · 37s per vraag")
        compare(part(screen, "timeTile").Accessible.name, "Tijd · 37s per vraag: 5:00")
        compare(part(screen, "scoreRing").Accessible.name, "Score 63 procent, onvoldoende")
        verify(part(screen, "redoButton").visible)
        verify(part(screen, "gainBox").visible)
        compare(part(screen, "gainText").text,
                "Je grootste winst zit bij <b>Rekenen</b>: daar had je 2 van de 4 goed.")
        const shown = subjectTiles(screen)
        compare(shown.length, 2)
        compare(shown[0].name, "Rekenen")
        compare(shown[1].name, "Spelling")
    }

    function test_allRight() {
        signIn()
        const screen = showDetail({ userTestId: 90001, correct: 0, total: 0 }, 1000)
        compare(part(screen, "verdictLine").text, "Alles goed, knap gedaan!")
        verify(!part(screen, "redoButton").visible)
        verify(!part(screen, "gainBox").visible)
        verify(part(screen, "noSubjects").visible)
        compare(part(screen, "timeTile").label, "Tijd · 0s per vraag")
    }

    function test_subjectTiles() {
        signIn()
        const screen = showDetail(failedExercise(), 1000)
        const [withoutSubjects, withSubjects] = subjectTiles(screen)
        verify(!part(withoutSubjects, "arrow").visible)
        verify(part(withSubjects, "arrow").visible)

        mouseClick(part(withoutSubjects, "tileHeader"))
        compare(withoutSubjects.expanded, false)
        verify(!findChild(withoutSubjects, "subjectRow"))

        mouseClick(part(withSubjects, "tileHeader"))
        tryCompare(withSubjects, "expanded", true)
        verify(findChild(withSubjects, "subjectRow"))

        // From the keyboard: Tab reaches only the tile with subjects, Enter and Space flip it.
        const header = part(withSubjects, "tileHeader")
        header.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(withSubjects, "expanded", false)
        keyClick(Qt.Key_Space)
        tryCompare(withSubjects, "expanded", true)
        verify(!part(withoutSubjects, "tileHeader").activeFocusOnTab)
        compare(header.Accessible.name, "Spelling, 3 van 4 goed, 75 procent, voldoende")
    }

    function test_namesArePlainText() {
        signIn()
        const exercise = failedExercise()
        exercise.mainSubjects = [mainSubject("<i>Spelling</i>", 3, 4, 1)]
        const screen = showDetail(exercise, 1000)
        const tile = subjectTiles(screen)[0]
        mouseClick(part(tile, "tileHeader"))
        tryCompare(tile, "expanded", true)
        compare(part(tile, "name").text, "<i>Spelling</i>")
        verify(shownAsTyped(part(tile, "name")))
        compare(part(tile, "subjectName").text, "<i>Spelling</i> 1")
        verify(shownAsTyped(part(tile, "subjectName")))
    }

    function test_loadById() {
        signIn()
        const window = createTemporaryObject(screenInWindow, testCase, { screenState: TestScreens.resultById(90002) })
        const screen = window.screen
        const state = screen.screenState
        tryVerify(() => state.loadState.ready, 10000)
        verify(part(screen, "content").visible)
        verify(!part(screen, "errorView").visible)
        compare(state.title, "Proefexamen")
        compare(part(screen, "verdictPill").label, state.pillLabel)
        verify(subjectTiles(screen).length > 0)
    }

    function test_failedLoad() {
        signIn()
        const window = createTemporaryObject(screenInWindow, testCase, { screenState: TestScreens.resultById(1) })
        const screen = window.screen
        const errorView = part(screen, "errorView")
        tryCompare(errorView, "visible", true, 10000)
        compare(part(errorView, "message").text, "Resultaat niet gevonden.")
        verify(!part(screen, "content").visible)
        mouseClick(part(errorView, "retryButton"))
        tryCompare(errorView, "visible", true, 10000)
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

// 90001 is the sample student's exercise of ten questions, one of them unanswered.
TestCase {
    id: testCase

    name: "ReviewScreen"
    when: windowShown

    Component {
        id: screenInWindow

        Window {
            id: window

            property alias screen: screen
            required property ReviewScreenState screenState

            width: 1000
            height: 900
            visible: true

            ReviewScreen {
                id: screen

                anchors.fill: parent
                screenState: window.screenState
            }
        }
    }

    Component {
        id: listInWindow

        Window {
            id: window

            readonly property Item list: loader.item
            property var questions

            width: 700
            height: 900
            visible: true

            // A part of the review screen, loaded from its own folder.
            Loader {
                id: loader

                anchors.fill: parent
                source: "qrc:/Veltora/screens/review/ReviewList.qml"
                onLoaded: item.model = Qt.binding(() => window.questions)
            }
        }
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

    function showReview(width) {
        signIn()
        const window = createTemporaryObject(screenInWindow, testCase, {
            width: width,
            screenState: TestScreens.review(TestRecords.resultDetail({ userTestId: 90001, correct: 4, total: 10 }))
        })
        tryVerify(() => window.screen.screenState.loadState.ready, 10000)
        waitForRendering(window.screen)
        return window.screen
    }

    function showList(samples, count) {
        const window = createTemporaryObject(listInWindow, testCase, {
            questions: TestRecords.reviewQuestions(samples, count)
        })
        waitForRendering(window.list)
        return window.list
    }

    // The cards made so far, in list order.
    function cards(list) {
        const found = []
        for (let i = 0; i < list.count; ++i) {
            const card = list.itemAtIndex(i)
            if (card)
                found.push(card)
        }
        return found
    }

    function rowsOf(card) {
        const found = []
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "answerRow")
                    found.push(child)
                else
                    collect(child)
            }
        }
        collect(card)
        return found
    }

    function question(fields) {
        return Object.assign({
            questionId: 1, text: "Welk bord?", answers: [
                { answerId: 1, text: "Stop" }, { answerId: 2, text: "Voorrang" }],
            correctAnswerId: 2, givenAnswerId: 1, feedback: "Zo is het."
        }, fields)
    }

    function test_filterSegments_data() {
        return [
            { tag: "narrow", width: 480 },
            { tag: "wide", width: 1000 }
        ]
    }

    function test_filterSegments(data) {
        const screen = showReview(data.width)
        const state = screen.screenState
        const list = part(screen, "reviewList")
        compare(state.filter, "wrong")
        const wrong = part(screen, "segment_wrong")
        const right = part(screen, "segment_right")
        const all = part(screen, "segment_all")
        compare(wrong.Accessible.name, state.wrongLabel)
        // Not answered is a filter of its own, and every segment fits the page.
        const unanswered = part(screen, "segment_unanswered")
        verify(/^Niet beantwoord \(\d+\)$/.test(unanswered.Accessible.name))
        for (const segment of [wrong, unanswered, right, all])
            verify(segment.mapToItem(screen, segment.width, 0).x <= screen.width, segment.text)
        verify(wrong.checked)
        verify(!right.checked)
        compare(findChild(part(screen, "pageHeader"), "subtitle").text, "4 van de 10 goed")

        mouseClick(right)
        compare(state.filter, "right")
        tryVerify(() => cards(list).length > 0
                  && cards(list).every(card => card.verdictLabel === "Goed"))
        const numbers = cards(list).map(card => card.number)
        verify(numbers.some((number, i) => number !== i + 1), "numbers of the whole test")

        // Tab moves on to the next segment; Enter and Space choose.
        right.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(all.activeFocus)
        keyClick(Qt.Key_Return)
        compare(state.filter, "all")
        wrong.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(state.filter, "wrong")
    }

    function test_unansweredQuestion() {
        const screen = showReview(1000)
        screen.screenState.filter = "unanswered"
        const list = part(screen, "reviewList")
        let unanswered = null
        tryVerify(() => {
            unanswered = cards(list).find(card => card.verdictLabel === "Niet beantwoord")
            if (!unanswered)
                list.flick(0, -2000)
            return unanswered !== undefined && unanswered !== null
        }, 5000)
        const rows = rowsOf(unanswered)
        verify(rows.length > 1)
        compare(rows.filter(row => row.mark === AnswerRowModel.Correct).length, 1)
        for (const row of rows) {
            verify(!part(row, "yourAnswer").visible)
            compare(part(row, "mark").visible, row.mark === AnswerRowModel.Correct)
        }
        compare(part(unanswered, "verdictPill").color, Theme.amber)
    }

    function test_cardParts_data() {
        return [
            { tag: "right", fields: { givenAnswerId: 2 }, pill: "Goed",
              marks: ["", "correct yours"], explanation: true },
            { tag: "wrong", fields: {}, pill: "Fout",
              marks: ["chosen yours", "correct"], explanation: true },
            { tag: "without explanation", fields: { feedback: "  " }, pill: "Fout",
              marks: ["chosen yours", "correct"], explanation: false },
            { tag: "without correct answer", fields: { correctAnswerId: null }, pill: "Fout",
              marks: ["chosen yours", ""], explanation: true }
        ]
    }

    function test_cardParts(data) {
        const list = showList([question(data.fields)], 1)
        const card = cards(list)[0]
        compare(part(card, "number").text, "Vraag 1")
        compare(card.verdictLabel, data.pill)
        compare(part(card, "explanation").visible, data.explanation)
        const marks = rowsOf(card).map(row => (row.mark === AnswerRowModel.Correct ? "correct" : row.mark === AnswerRowModel.Chosen ? "chosen" : "")
                                       + (part(row, "yourAnswer").visible ? " yours" : ""))
        compare(marks.map(mark => mark.trim()), data.marks)
        compare(rowsOf(card).map(row => part(row, "label").text), ["A", "B"])
    }

    function test_failedImageShowsNothing() {
        const list = showList([question({ imageUrl: "http://127.0.0.1:9/bord.png" })], 1)
        const image = part(cards(list)[0], "questionImage")
        tryVerify(() => image.status === Image.Error || image.status === Image.Null, 5000)
        verify(!image.visible)
        compare(image.sourceSize.width, 1200)
    }

    function test_longListIsMadeLazily() {
        const list = showList([question({}), question({ givenAnswerId: 2 })], 2000)
        compare(list.count, 2000)
        verify(cards(list).length < 40, "cards made: " + cards(list).length)
        list.positionViewAtEnd()
        waitForRendering(list)
        tryVerify(() => cards(list).some(card => card.number === 2000))
        verify(cards(list).length < 40)
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

// The three figure tiles of the result screen keep one height when a label wraps.
TestCase {
    id: testCase

    name: "ResultTiles"
    when: windowShown

    Component {
        id: withDetail

        Window {
            id: window

            property alias screen: screen
            required property ResultScreenState screenState

            height: 900
            visible: true

            ResultScreen {
                id: screen

                anchors.fill: parent
                screenState: window.screenState
            }
        }
    }

    function init() {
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

    function test_tilesShareOneHeight_data() {
        return [
            { tag: "480, the time label wraps", width: 480, wraps: true },
            { tag: "1000, beside the subjects, the time label wraps", width: 1000, wraps: true },
            { tag: "1400", width: 1400, wraps: false }
        ]
    }

    function test_tilesShareOneHeight(data) {
        const detail = TestRecords.resultDetail({
            userTestId: 90001, date: "2026-02-12T10:00:00Z", productName: "Brisko Basis",
            correct: 5, total: 8, percentage: 62.5, passed: false, durationSeconds: 300,
            mainSubjects: [] })
        const window = createTemporaryObject(withDetail, testCase,
                                             { width: data.width, screenState: TestScreens.result(detail) })
        verify(window)
        waitForRendering(window.screen)
        const tiles = ["correctTile", "wrongTile", "timeTile"].map(name => part(window.screen, name))
        const natural = tiles.map(tile => tile.implicitHeight)
        compare(Math.max(...natural) > Math.min(...natural), data.wraps)
        for (const tile of tiles)
            compare(tile.height, Math.max(...natural), tile.objectName)
    }

    // Not answered, where the hand-in knew it, is a tile of its own beside the wrong ones; the
    // four share the width and one height, at every width.
    function test_unansweredTile_data() {
        return [
            { tag: "480, known", width: 480, unanswered: 20 },
            { tag: "1400, known", width: 1400, unanswered: 20 },
            { tag: "1400, none", width: 1400, unanswered: 0 }
        ]
    }

    function test_unansweredTile(data) {
        const detail = TestRecords.resultDetail({
            userTestId: 90001, date: "2026-02-12T10:00:00Z", productName: "Brisko Basis",
            correct: 3, total: 25, percentage: 12, passed: false, durationSeconds: 100,
            mainSubjects: [] })
        const window = createTemporaryObject(withDetail, testCase,
                                             { width: data.width, screenState: TestScreens.result(detail, data.unanswered) })
        verify(window)
        waitForRendering(window.screen)
        const unanswered = part(window.screen, "unansweredTile")
        const wrong = part(window.screen, "wrongTile")
        compare(unanswered.visible, data.unanswered > 0)
        compare(wrong.value, data.unanswered > 0 ? "2" : "22")
        if (data.unanswered === 0)
            return
        compare(unanswered.value, "20")
        compare(unanswered.Accessible.name, "Niet beantwoord: 20")
        const tiles = ["correctTile", "wrongTile", "unansweredTile", "timeTile"].map(name => part(window.screen, name))
        for (const tile of tiles) {
            compare(tile.width, wrong.width, tile.objectName)
            compare(tile.height, wrong.height, tile.objectName)
        }
        const last = tiles[3]
        verify(last.mapToItem(window.screen, last.width, 0).x <= window.screen.width)
    }
}

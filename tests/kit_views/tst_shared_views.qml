import QtQuick
import QtQuick.Layouts
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "SharedViews"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: crumbInColumn

        ColumnLayout {
            property alias crumb: crumb

            spacing: 0
            width: 300

            SubjectCrumb {
                id: crumb

                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: barComponent

        ScoreBar {
            width: 200
        }
    }

    Component {
        id: imageComponent

        RoundedImage {
            size: 52
            radius: 12
        }
    }

    Component {
        id: bodyComponent

        PageBody {
            width: testCase.width
            maxWidth: 400

            Item {
                implicitHeight: 50
            }
        }
    }

    function test_crumbTakesNoRoomWhenBothNamesAreBlank_data() {
        return [
            { tag: "both blank", main: "  ", subject: "", shown: false },
            { tag: "subject only", main: "  ", subject: "Borden", shown: true },
            { tag: "both", main: "Verkeer", subject: "Borden", shown: true }
        ];
    }

    function test_crumbTakesNoRoomWhenBothNamesAreBlank(data) {
        const column = createTemporaryObject(crumbInColumn, testCase);
        column.crumb.mainSubject = data.main;
        column.crumb.subject = data.subject;
        compare(column.crumb.visible, data.shown);
        tryVerify(() => (column.implicitHeight > 0) === data.shown, 1000, "room taken");
    }

    function test_barSharesItsWidth_data() {
        return [
            { tag: "three of four", correct: 3, total: 4, green: 150, remainder: true },
            { tag: "all right", correct: 4, total: 4, green: 200, remainder: false },
            { tag: "no questions", correct: 0, total: 0, green: 0, remainder: true }
        ];
    }

    function test_barSharesItsWidth(data) {
        const bar = createTemporaryObject(barComponent, testCase, { correct: data.correct, total: data.total });
        compare(findChild(bar, "green").width, data.green);
        compare(findChild(bar, "remainder").visible, data.remainder);
    }

    function test_imageFallsBackToThePlaceholder_data() {
        return [
            { tag: "no address", url: "", loaded: false },
            { tag: "missing file", url: "file:///nonexistent/product.png", loaded: false },
            { tag: "image", url: BrandInfo.markSource, loaded: true }
        ];
    }

    function test_imageFallsBackToThePlaceholder(data) {
        const image = createTemporaryObject(imageComponent, testCase, { url: data.url });
        const picture = findChild(image, "image");
        tryVerify(() => picture.status !== Image.Loading, 3000);
        compare(picture.visible, data.loaded);
        compare(findChild(image, "placeholder").visible, !data.loaded);
    }

    function test_imageIsDecodedAtItsShownSize() {
        const image = createTemporaryObject(imageComponent, testCase, { url: BrandInfo.markSource, size: 40 });
        const picture = findChild(image, "image");
        tryCompare(picture, "status", Image.Ready, 3000);
        compare(picture.sourceSize.width, Math.round(40 * Screen.devicePixelRatio));
        compare(picture.implicitWidth, Math.round(40 * Screen.devicePixelRatio));
    }

    // Also run under the software renderer (see CMakeLists), where no layer effect helps.
    function test_imageCornersAreRound() {
        const blue = "#1E40AF";
        const image = createTemporaryObject(imageComponent, testCase,
                                            { url: Qt.resolvedUrl("solid_square.png"), size: 52, radius: 12 });
        tryCompare(findChild(image, "image"), "status", Image.Ready, 3000);
        waitForRendering(image);
        const shot = grabImage(image);
        verify(Qt.colorEqual(shot.pixel(26, 26), blue), "the image fills the middle");
        verify(Qt.colorEqual(shot.pixel(26, 1), blue), "and reaches the edges");
        for (const [x, y] of [[1, 1], [50, 1], [1, 50], [50, 50]])
            verify(!Qt.colorEqual(shot.pixel(x, y), blue), `corner ${x},${y} is cut off`);
    }

    function test_bodyPaddingFollowsTheWindowWidth_data() {
        return [
            { tag: "699", windowWidth: 699, padding: 16 },
            { tag: "700", windowWidth: 700, padding: 24 }
        ];
    }

    function test_bodyPaddingFollowsTheWindowWidth(data) {
        testCase.Window.window.width = data.windowWidth;
        const body = createTemporaryObject(bodyComponent, testCase);
        compare(body.padding, data.padding);
        compare(body.contentItem.width, 400 - 2 * data.padding);
        compare(body.contentItem.x, (body.width - 400) / 2 + data.padding);
        compare(body.height, 50 + 2 * data.padding);
    }
}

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
        id: spokenComponent

        Row {
            property alias spoken: spoken

            FilledButton {
                objectName: "before"
                text: "Voor"
            }

            SpokenFocus {
                id: spoken

                width: 200
                height: 40
                text: "Vraag 1 van 3."
            }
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

    Component {
        id: cardImageInColumn

        ColumnLayout {
            property alias image: image

            spacing: 0

            CardImage {
                id: image

                maxHeight: 52
            }
        }
    }

    Component {
        id: cardOnPage

        Rectangle {
            width: 240
            height: 160
            color: Theme.pageBackground

            AppCard {
                x: 20
                y: 20
                width: 200
                height: 100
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

    // The shadow is drawn only as a strip along the bottom edge; it must still be seen there,
    // under the rounded corners too, and nowhere else.
    function test_cardShadowShowsOnlyUnderTheBottomEdge() {
        const page = createTemporaryObject(cardOnPage, testCase);
        waitForRendering(page);
        const shot = grabImage(page);
        const darker = (x, y) => shot.pixel(x, y).hslLightness < Theme.pageBackground.hslLightness - 0.01;
        verify(darker(120, 121), "under the middle of the bottom edge");
        verify(darker(120, 122), "three pixels deep");
        verify(darker(32, 120), "under the bottom left corner");
        verify(!darker(120, 124), "no deeper than three pixels");
        for (const [x, y] of [[120, 18], [18, 70], [222, 70], [22, 22], [5, 5]])
            verify(Qt.colorEqual(shot.pixel(x, y), Theme.pageBackground), `no shadow at ${x},${y}`);
        verify(Qt.colorEqual(shot.pixel(120, 70), "white"), "the card itself is white");
    }

    function test_cardImageFitsWithinItsHeight_data() {
        return [
            { tag: "narrower than the height allows", width: 40, url: "solid_square.png", height: 40, painted: 40 },
            { tag: "held to the most height", width: 200, url: "solid_square.png", height: 52, painted: 52 },
            { tag: "no image", width: 200, url: "", height: 0, painted: 0 },
            { tag: "not loaded", width: 200, url: "missing.png", height: 0, painted: 0 }
        ];
    }

    function test_cardImageFitsWithinItsHeight(data) {
        const column = createTemporaryObject(cardImageInColumn, testCase, { width: data.width });
        column.image.source = data.url === "" ? "" : Qt.resolvedUrl(data.url);
        tryVerify(() => column.image.status !== Image.Loading, 3000);
        tryCompare(column.image, "height", data.height);
        compare(column.image.visible, data.height > 0);
        compare(column.image.paintedWidth, data.painted);
    }

    // Also run under the software renderer, where a layer mask would leave them square.
    function test_cardImageCornersAreRound() {
        const blue = "#1E40AF";
        const column = createTemporaryObject(cardImageInColumn, testCase, { width: 100 });
        column.image.source = Qt.resolvedUrl("solid_square.png");
        tryCompare(column.image, "status", Image.Ready, 3000);
        // A frame asked for, to wait for: the picture may have drawn its last during the wait
        // above, and none would follow.
        column.Window.window.update();
        waitForRendering(column);
        const shot = grabImage(column);
        for (const [x, y] of [[26, 26], [26, 1], [1, 26], [50, 26]])
            verify(Qt.colorEqual(shot.pixel(x, y), blue), `the picture reaches ${x},${y}`);
        for (const [x, y] of [[1, 1], [50, 1], [1, 50], [50, 50]])
            verify(!Qt.colorEqual(shot.pixel(x, y), blue), `corner ${x},${y} is cut off`);
        verify(!Qt.colorEqual(shot.pixel(80, 26), blue), "nothing beside the picture");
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
        compare(body.contentItem.x, Math.floor((body.width - 400) / 2) + data.padding);
        compare(body.height, 50 + 2 * data.padding);
    }

    function test_bodyContentStartsOnAWholePixel_data() {
        return [{ tag: "even", width: 700 }, { tag: "odd", width: 701 }];
    }

    function test_bodyContentStartsOnAWholePixel(data) {
        const body = createTemporaryObject(bodyComponent, testCase);
        body.width = data.width;
        verify(Number.isInteger(body.contentItem.x), `content at ${body.contentItem.x}`);
        verify(Number.isInteger(body.contentItem.width), `content ${body.contentItem.width} wide`);
    }

    // The ring shows where the keyboard brought the focus, not where the page moved it to be
    // spoken.
    function test_spokenFocusRingOnlyByKeyboard() {
        const row = createTemporaryObject(spokenComponent, testCase);
        const said = () => {
            for (let i = 0; i < row.spoken.children.length; ++i) {
                if (row.spoken.children[i].activeFocusOnTab)
                    return row.spoken.children[i];
            }
            return null;
        };
        tryVerify(() => said() && said().activeFocus, 2000, "the spoken item takes the focus");
        const ring = said().children[0];
        verify(!ring.visible, "no ring where the page moved the focus");
        keyClick(Qt.Key_Tab, Qt.ShiftModifier);
        tryVerify(() => !said().activeFocus);
        keyClick(Qt.Key_Tab);
        tryVerify(() => said().activeFocus);
        verify(ring.visible, "a ring where Tab brought the focus");
    }
}

import QtQuick
import QtTest
import Veltora
import Veltora.Testing

TestCase {
    id: testCase

    name: "BrandViews"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: heroComponent

        BrandHeroBackground {
            overlayStrength: 0.78

            Item {
                implicitWidth: 300
                implicitHeight: 120
            }
        }
    }

    Component {
        id: splashComponent

        BrandSplash {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: orderComponent

        OrderButton {
            label: "Bestel"
        }
    }

    Component {
        id: hostComponent

        SnackBarHost {
            width: testCase.width
            height: testCase.height
            snackbar: SessionScope.snackbar
        }
    }

    function heroImageOf(hero) {
        return findChild(hero, "heroImage");
    }

    function test_heroTakesItsChildsSize() {
        const hero = createTemporaryObject(heroComponent, testCase);
        compare(hero.width, 300);
        compare(hero.height, 120);
        compare(hero.contentItem.width, 300);
    }

    function test_splashShowsItsProgressOnlyOnANoticeableWait() {
        const splash = createTemporaryObject(splashComponent, testCase);
        const progress = findChild(splash, "splashProgress");
        verify(!progress.running, "no spinning at first");
        compare(progress.opacity, 0);
        wait(200);
        verify(!progress.running, "nor a moment later");
        tryCompare(progress, "running", true, 1000);
        tryCompare(progress, "opacity", 1, 1000);
    }

    function test_heroGradientRunsCornerToCorner_data() {
        return [
            { tag: "wide", width: 640, height: 200 },
            { tag: "tall", width: 300, height: 700 },
            { tag: "square", width: 400, height: 400 }
        ]
    }

    function test_heroGradientRunsCornerToCorner(data) {
        const hero = createTemporaryObject(heroComponent, testCase, { width: data.width, height: data.height });
        const gradient = findChild(hero, "heroGradient");
        const corner = (x, y) => gradient.mapFromItem(hero, x, y);
        for (const point of [corner(0, 0), corner(data.width, 0), corner(0, data.height), corner(data.width, data.height)]) {
            verify(point.x >= 0 && point.x <= gradient.width, "every corner lies under the gradient");
            verify(point.y >= 0 && point.y <= gradient.height, "every corner lies under the gradient");
        }
        // Bright red at the top-left corner, dark red at the bottom-right one.
        fuzzyCompare(corner(0, 0).y, 1, 0.01);
        fuzzyCompare(corner(data.width, data.height).y, gradient.height - 1, 0.01);
    }

    function test_heroWithoutImageRequestsNothing() {
        const hero = createTemporaryObject(heroComponent, testCase, { imageUrl: "" });
        compare(heroImageOf(hero).status, Image.Null);
        compare(heroImageOf(hero).opacity, 0);
    }

    function test_heroImageFadesInOnceLoaded() {
        const hero = createTemporaryObject(heroComponent, testCase, { imageUrl: ServedImages.mark });
        const image = heroImageOf(hero);
        compare(image.opacity, 0, "transparent until the first frame");
        compare(image.status, Image.Null, "nothing decoded before a frame shows the backdrop");
        tryCompare(image, "status", Image.Ready, 3000);
        verify(image.opacity < 1, "fades rather than jumps");
        tryCompare(image, "opacity", 1, 2000);
        compare(image.sourceSize.width, ImageDecode.heroWidth(testCase.Window.width, Screen.devicePixelRatio));
    }

    function test_heroKeepsItsFrameAcrossDecodeSteps() {
        const hero = createTemporaryObject(heroComponent, testCase, { imageUrl: ServedImages.mark });
        const image = heroImageOf(hero);
        tryCompare(image, "opacity", 1, 3000);
        const window = testCase.Window.window;
        const oldWidth = window.width;
        const newWidth = oldWidth + 300;
        const target = ImageDecode.heroWidth(newWidth, Screen.devicePixelRatio);
        verify(target !== image.sourceSize.width, "the new width crosses a step");
        let blanked = false;
        const watch = () => { blanked = blanked || image.opacity < 1 || image.status !== Image.Ready; };
        image.opacityChanged.connect(watch);
        image.statusChanged.connect(watch);
        window.width = newWidth;
        tryCompare(image.sourceSize, "width", target, 3000);
        wait(100);
        image.opacityChanged.disconnect(watch);
        image.statusChanged.disconnect(watch);
        window.width = oldWidth;
        verify(!blanked, "the shown frame stays while the next one is decoded");
    }

    function test_heroImageThatFailsLeavesTheGradient() {
        const hero = createTemporaryObject(heroComponent, testCase, { imageUrl: "file:///nonexistent/hero.jpg" });
        const image = heroImageOf(hero);
        tryCompare(image, "status", Image.Error, 3000);
        wait(600);
        compare(image.opacity, 0);
    }

    function test_orderButtonStyle_data() {
        return [
            { tag: "filled", filled: true, fill: Theme.brandRed },
            { tag: "outlined", filled: false, fill: "white" }
        ];
    }

    function test_orderButtonStyle(data) {
        const button = createTemporaryObject(orderComponent, testCase, { filled: data.filled });
        verify(Qt.colorEqual(button.item.fillColor, data.fill));
        compare(button.item.text, "Bestel");
        compare(button.item.iconName, "shopping_cart");
        compare(button.height, 48);
    }

    // The offscreen platform has no browser, so opening the shop page fails.
    function test_orderFailureShowsItsSnackBar() {
        const host = createTemporaryObject(hostComponent, testCase);
        const button = createTemporaryObject(orderComponent, testCase);
        mouseClick(button);
        compare(SessionScope.snackbar.text, "Kon de website niet openen. Ga naar " + BrandInfo.orderUrl);
        tryCompare(findChild(host, "snackBar"), "opacity", 1, 1000);
        SessionScope.snackbar.dismiss();
    }
}

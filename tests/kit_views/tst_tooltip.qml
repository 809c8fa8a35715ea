import QtQuick
import QtTest
import Veltora

// A control's tooltip is in the theme's colours, not the style's grey.
TestCase {
    id: testCase

    name: "ToolTip"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: iconComponent

        IconToolButton {
            x: 150
            y: 150
            iconName: "more_vert"
            tooltip: "Meer"
        }
    }

    function test_tooltipInTheTheme() {
        const control = createTemporaryObject(iconComponent, testCase)
        mouseMove(control, control.width / 2, control.height / 2)
        tryVerify(() => {
            const shot = grabImage(testCase)
            return Qt.colorEqual(shot.pixel(control.x + control.width / 2, control.y - 10), Theme.ink)
        }, 3000, "a tooltip in the theme's ink shows above the button")
    }
}

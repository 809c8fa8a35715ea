import QtQuick
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "SnackBarHost"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Snackbar {
        id: snackbar
    }

    SnackBarHost {
        id: host

        anchors.fill: parent
        snackbar: snackbar
    }

    function test_showsAndLeavesAfterTheDisplayTime() {
        const bar = findChild(host, "snackBar");
        snackbar.show("Er ging iets mis.");
        tryCompare(bar, "opacity", 1, 1000);
        verify(bar.y + bar.height < testCase.height, "floats above the bottom edge");
        verify(bar.width < testCase.width, "with a margin at the sides");
        tryCompare(snackbar, "text", "", snackbar.duration + 1500);
        tryCompare(bar, "visible", false, 1000);
    }
}

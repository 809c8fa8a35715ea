import QtQuick
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "Navigation"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property var destinations: [
        { label: "Oefenen", iconName: "edit_note" },
        { label: "Scores", iconName: "insights" }
    ]

    Component {
        id: barComponent

        NavBar {
            width: 360
            model: testCase.destinations
        }
    }

    Component {
        id: railComponent

        NavRail {
            height: 500
            model: testCase.destinations
        }
    }

    SignalSpy {
        id: activations

        signalName: "activated"
    }

    function test_choosingReportsAndLeavesTheSelectionToTheOwner_data() {
        return [
            { tag: "bar", component: barComponent },
            { tag: "rail", component: railComponent }
        ];
    }

    function test_choosingReportsAndLeavesTheSelectionToTheOwner(data) {
        const navigation = createTemporaryObject(data.component, testCase, { currentIndex: 0 });
        activations.target = navigation;
        activations.clear();
        const scores = findChild(navigation, "destination1");
        verify(!scores.selected);
        mouseClick(scores);
        compare(activations.count, 1);
        compare(activations.signalArguments[0][0], 1);
        compare(navigation.currentIndex, 0);
        navigation.currentIndex = 1;
        verify(scores.selected);
        verify(!findChild(navigation, "destination0").selected);
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Veltora

TestCase {
    id: testCase

    name: "PageStack"
    when: windowShown

    Component {
        id: stackComponent

        PageStack {
            navigator: SessionScope.navigator
            width: 400
            height: 300
            initialItem: Item {}
        }
    }

    Component {
        id: pageComponent

        ScreenPage {
            property bool mayLeave: true
            property int refusals: 0

            function canGoBack(): bool {
                if (!mayLeave)
                    ++refusals
                return mayLeave
            }
        }
    }

    Component {
        id: plainPageComponent

        Item {}
    }

    function test_back_data() {
        return [
            { tag: "page without a say", component: plainPageComponent, properties: {}, depth: 1 },
            { tag: "page that agrees", component: pageComponent, properties: { mayLeave: true },
              depth: 1 },
            { tag: "page that refuses", component: pageComponent, properties: { mayLeave: false },
              depth: 2 }
        ]
    }

    function test_back(data) {
        const stack = createTemporaryObject(stackComponent, testCase)
        const page = stack.push(data.component, data.properties, StackView.Immediate)
        compare(stack.depth, 2)
        compare(stack.goBack(), data.depth === 1)
        compare(stack.depth, data.depth)
        if (data.depth === 2)
            compare(page.refusals, 1)
    }

    function test_firstPageStays() {
        const stack = createTemporaryObject(stackComponent, testCase)
        verify(!stack.goBack())
        compare(stack.depth, 1)
    }

    function test_popToFirst() {
        const stack = createTemporaryObject(stackComponent, testCase)
        const first = stack.currentItem
        stack.push(plainPageComponent, {}, StackView.Immediate)
        stack.push(pageComponent, { mayLeave: false }, StackView.Immediate)
        SessionScope.navigator.popToFirst()
        compare(stack.depth, 1)
        compare(stack.currentItem, first)
    }
}

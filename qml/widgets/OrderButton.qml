import QtQuick
import Veltora

// A button with a shopping cart that opens the brand's shop page; filled or outlined.
Loader {
    id: order

    property string label
    property bool filled

    // Made only while shown: a form may carry it hidden until the service says it applies.
    active: visible
    sourceComponent: filled ? filledButton : outlinedButton

    Component {
        id: filledButton

        FilledButton {}
    }

    Component {
        id: outlinedButton

        OutlinedButton {}
    }

    Binding {
        target: order.item
        property: "text"
        value: order.label
    }

    Binding {
        target: order.item
        property: "iconName"
        value: "shopping_cart"
    }

    Connections {
        target: order.item

        function onClicked() {
            SessionScope.orderPage.open();
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Veltora

// The navigation rail of a wide window: `header` on top, the destinations with their labels
// under it, `footer` at the bottom. Same model and signals as NavBar.
Rectangle {
    id: rail

    property var model: []
    property int currentIndex
    property alias header: headerSlot.data
    property alias footer: footerSlot.data

    signal activated(int index)

    implicitWidth: Math.max(88, destinations.width + 16)
    color: Theme.surface

    Column {
        id: destinations

        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Item {
            id: headerSlot

            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height
        }

        Item {
            width: 1
            height: 12
        }

        Repeater {
            model: rail.model

            NavDestination {
                required property var modelData
                required property int index

                objectName: "destination" + index
                anchors.horizontalCenter: parent.horizontalCenter
                indicatorWidth: 56
                text: modelData.label
                iconName: modelData.iconName
                selected: index === rail.currentIndex
                onClicked: rail.activated(index)
            }
        }
    }

    Item {
        id: footerSlot

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}

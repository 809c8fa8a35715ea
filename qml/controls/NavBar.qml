pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora

// The bottom navigation of a narrow window. `model` lists { label, iconName }; choosing a
// destination emits activated(index) and the owner sets currentIndex.
Rectangle {
    id: bar

    property var model: []
    property int currentIndex

    signal activated(int index)

    implicitHeight: Math.max(80, destinations.implicitHeight + 16)
    color: Theme.surface

    RowLayout {
        id: destinations

        anchors.fill: parent
        spacing: 0

        Repeater {
            model: bar.model

            NavDestination {
                required property var modelData
                required property int index

                objectName: "destination" + index
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: modelData.label
                iconName: modelData.iconName
                selected: index === bar.currentIndex
                onClicked: bar.activated(index)
            }
        }
    }
}

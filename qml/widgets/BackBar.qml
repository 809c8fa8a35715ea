import QtQuick
import Veltora

// The app bar of a page above the home screen: a back arrow and the page's title.
AppBar {
    id: bar

    property string heading

    signal back

    Row {
        spacing: 8

        IconToolButton {
            objectName: "backButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            tooltip: CommonTexts.back
            onClicked: bar.back()
        }

        DisplayText {
            anchors.verticalCenter: parent.verticalCenter
            text: bar.heading
            heading: true
            size: 20
        }
    }
}

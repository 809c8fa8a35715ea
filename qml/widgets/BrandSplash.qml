import QtQuick
import QtQuick.Layouts
import Veltora

// The page shown while the session restores: the mark, the app title and a progress circle
// on bright red.
Rectangle {
    color: Theme.brightRed

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20

        BrandMark {
            Layout.alignment: Qt.AlignHCenter
            size: 128
        }

        DisplayText {
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            text: BrandInfo.appTitle
            size: 24
            color: "white"
        }

        ProgressCircle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            size: 36
            color: "white"
        }
    }
}

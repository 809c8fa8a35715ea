import QtQuick
import QtQuick.Layouts
import Veltora

// The page shown while the session restores: the mark, the app title and a progress circle
// on bright red. The circle fades in only when the wait is long enough to notice: a restore
// that ends sooner shows no flash of it, and no spinning that redraws the whole window.
Rectangle {
    id: splash

    // Whether the restore has taken long enough to show the circle.
    property bool waitNoticed: false

    color: Theme.brightRed

    Timer {
        interval: 400
        running: true
        onTriggered: splash.waitNoticed = true
    }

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
            heading: true
            size: 24
            color: Theme.textOnColor
        }

        ProgressCircle {
            objectName: "splashProgress"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            size: 36
            color: Theme.textOnColor
            running: splash.waitNoticed
            opacity: splash.waitNoticed ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// A question's image on a white card: decoded off the main thread at no more than 1200 pixels
// wide, scaled to fit (never cropped) at most `maxHeight` high, left aligned, with rounded
// corners. It takes no room while there is no image or when it cannot be loaded.
Image {
    id: image

    // The address the service gave; the Image loads it through the program's image loader.
    property string address
    property real maxHeight: 240

    Layout.fillWidth: true
    Layout.preferredHeight: status === Image.Ready && implicitWidth > 0
        ? Math.min(maxHeight, width * implicitHeight / implicitWidth) : 0
    visible: status === Image.Ready
    source: ServiceImages.source(address)
    sourceSize.width: 1200
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Image.AlignLeft
    asynchronous: true

    RoundedCorners {
        objectName: "corners"
        y: (image.height - image.paintedHeight) / 2
        width: image.paintedWidth
        height: image.paintedHeight
        radius: 12
        color: "white"
    }
}

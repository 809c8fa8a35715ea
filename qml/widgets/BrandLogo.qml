import QtQuick
import Veltora

// The brand's logo at the given height, as wide as its aspect ratio makes it.
Item {
    id: logo

    implicitHeight: 32
    implicitWidth: image.implicitHeight > 0
                   ? height * image.implicitWidth / image.implicitHeight : height
    Accessible.role: Accessible.Graphic
    Accessible.name: BrandInfo.appTitle

    Image {
        id: image

        anchors.fill: parent
        source: BrandInfo.logoSource
        sourceSize.height: Math.ceil(logo.height * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}

import QtQuick
import Veltora

// The brand's square mark, `size` wide and high.
Item {
    id: mark

    property real size: 48

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: BrandInfo.appTitle

    Image {
        anchors.fill: parent
        source: BrandInfo.markSource
        sourceSize.width: Math.ceil(mark.size * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(mark.size * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}

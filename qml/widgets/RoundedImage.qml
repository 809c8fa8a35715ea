pragma ComponentBehavior: Bound
import QtQuick
import Veltora

// A square network image with rounded corners, decoded at its shown size in device pixels
// and scaled to cover; a light red square with an icon stands in while there is no image or
// it fails to load.
Item {
    id: root

    property string url
    property real size: 52
    property real radius: 12
    property string iconName: "menu_book"

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        radius: root.radius
        color: Theme.redTint
        visible: image.status !== Image.Ready

        AppIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: 0.48 * root.size
            color: Theme.deepRed
        }
    }

    RoundedImageItem {
        id: image

        objectName: "image"
        anchors.fill: parent
        source: root.url
        sourceSize.width: ImageDecode.width(root.size, Screen.devicePixelRatio)
        radius: root.radius
        visible: status === RoundedImageItem.Ready
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Veltora

// The kit's components side by side, one page at a time, for kit_gallery's screenshots.
Rectangle {
    id: gallery

    required property string page

    color: Theme.pageBackground
    Material.theme: Material.Light
    Material.primary: Theme.brandRed
    Material.accent: Theme.brandRed

    Loader {
        anchors.fill: parent
        source: gallery.page + "Page.qml"
    }
}

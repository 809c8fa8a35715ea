import QtQuick
import Veltora

// A Material icon by name ("mail", "timer", …), outlined where the font has an outlined form
// unless `filled` is set.
Item {
    id: icon

    property string name
    property bool filled: false
    property real size: 24
    property alias color: glyph.color

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        id: glyph

        anchors.fill: parent
        color: Theme.ink
        text: IconLigature.text(icon.name, icon.filled)
        font.family: Theme.iconFamily
        font.pixelSize: icon.size
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import Veltora

// A Material icon by name ("mail", "timer", …), outlined where the font has an outlined form
// unless `filled` is set; `size` at 100 %, grown with the student's text size as the text
// beside it.
Item {
    id: icon

    property string name
    property bool filled: false
    property real size: 24
    property alias color: glyph.color

    implicitWidth: Math.round(size * TextSize.scale)
    implicitHeight: implicitWidth
    Accessible.ignored: true

    Text {
        id: glyph

        anchors.fill: parent
        color: Theme.ink
        text: IconLigature.text(icon.name, icon.filled)
        font.family: Theme.iconFamily
        font.pixelSize: icon.implicitWidth
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import Veltora

// A section's title in the display style, with an optional small muted text at the end.
Item {
    id: section

    property string title
    property string trailing

    readonly property real _trailingSpace: trailingText.visible ? trailingText.implicitWidth + 12 : 0

    // Not a row layout: after the window narrows, a layout can keep the height the wrapped
    // title had for a moment, which pushes the trailing text off the title's line.
    implicitWidth: titleText.implicitWidth + _trailingSpace
    implicitHeight: Math.max(titleText.implicitHeight, trailingText.implicitHeight)

    DisplayText {
        id: titleText

        objectName: "title"
        width: section.width - section._trailingSpace
        anchors.verticalCenter: parent.verticalCenter
        text: section.title
        heading: true
        size: 17
        wrapMode: Text.Wrap
    }

    CaptionText {
        id: trailingText

        objectName: "trailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: section.trailing !== ""
        text: section.trailing
        color: Theme.textMuted
        weight: Font.DemiBold
    }
}

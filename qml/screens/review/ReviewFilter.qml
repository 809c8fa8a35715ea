pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora

// A segmented control: one segment per key, exactly one selected, without a check mark.
// Each segment is reached with Tab and chosen with a click, Enter or Space, and heard as a
// radio button.
Rectangle {
    id: filter

    // [{ key, label }, …]
    property var segments: []
    property string current

    signal chosen(string key)

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Theme.surface
    border.color: Theme.line
    border.width: 1.5

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: filter.segments

            T.RadioButton {
                id: segment

                required property var modelData
                readonly property bool selected: modelData.key === filter.current

                objectName: "segment_" + modelData.key
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                implicitWidth: label.implicitWidth + 32
                implicitHeight: 36
                text: modelData.label
                Accessible.name: modelData.label
                onClicked: filter.chosen(modelData.key)
                Keys.onReturnPressed: filter.chosen(modelData.key)
                Keys.onEnterPressed: filter.chosen(modelData.key)

                // Again after a click, which checks the segment by itself.
                Binding on checked {
                    value: segment.selected
                }

                contentItem: BodyText {
                    id: label

                    text: segment.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: segment.selected ? Theme.deepRed : Theme.textSecondary
                    weight: Font.DemiBold
                    Accessible.ignored: true
                }

                background: Rectangle {
                    radius: height / 2
                    color: segment.selected ? Theme.redTint
                                            : segment.hovered ? Theme.faintLine : "transparent"

                    FocusRing {
                        shown: segment.visualFocus
                        controlRadius: parent.radius
                    }
                }
            }
        }
    }
}

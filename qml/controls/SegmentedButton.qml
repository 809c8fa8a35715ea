pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora

// A row of segments of which exactly one is chosen, without a check mark. `model` holds maps
// with "value" and "label"; choosing a segment emits chosen(value). Each segment is reached by
// Tab and chosen with Enter or Space, and heard as a radio button.
Row {
    id: segments

    property var model: []
    property string current

    signal chosen(string value)

    Repeater {
        model: segments.model

        T.RadioButton {
            id: segment

            required property var modelData
            required property int index

            readonly property bool selected: modelData.value === segments.current
            readonly property bool isFirst: index === 0
            readonly property bool isLast: index === segments.model.length - 1

            objectName: "segment_" + modelData.value
            implicitWidth: label.implicitWidth + 32
            implicitHeight: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: modelData.label
            Accessible.name: text
            onClicked: segments.chosen(modelData.value)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            // Over the next segment, which would hide the ring's side.
            z: visualFocus ? 1 : 0

            // Again after a click, which checks the segment by itself.
            Binding on checked {
                value: segment.selected
            }

            background: Item {
                // Rounded only at the outer ends of the row; the inner edges are straight.
                Item {
                    anchors.fill: parent
                    clip: true

                    Rectangle {
                        x: segment.isFirst ? 0 : -20
                        width: parent.width + (segment.isFirst ? 0 : 20) + (segment.isLast ? 0 : 20)
                        height: parent.height
                        radius: height / 2
                        color: segment.selected ? Theme.redTint
                                                : segment.hovered ? Theme.faintLine : Theme.surface
                        border.color: Theme.line
                        border.width: 1
                    }
                }

                FocusRing {
                    shown: segment.visualFocus
                    controlRadius: segment.isFirst || segment.isLast ? height / 2 : 0
                }

                Rectangle {
                    visible: !segment.isFirst
                    width: 1
                    height: parent.height
                    color: Theme.line
                }
            }

            contentItem: BodyText {
                id: label

                text: segment.text
                color: segment.selected ? Theme.deepRed : Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }
}

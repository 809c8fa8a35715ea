import QtQuick
import QtQuick.Templates as T
import Veltora

// What the three button kinds share: rounded shape, mixed-case Inter label, optional icon and
// the busy state, in which a progress circle stands in for the icon (or, without icon, for
// the label) and the button takes no clicks. The kinds set the colours and sizes.
Item {
    id: root

    property alias text: button.text
    // What a screen reader says for the button, when the label alone does not say what it acts
    // on ("Oefenen: {product}"). Set here, not as Accessible.name on this wrapper: the focus
    // lands on the inner button.
    property string accessibleName: text
    property string iconName
    // An icon after the label, for actions that lead onwards ("Volgende  ›").
    property string trailingIconName
    property bool busy
    // Shown while pointed at, as a button's key: "Volgende (→)".
    property string tooltip

    property color fillColor: "transparent"
    property color labelColor: Theme.ink
    property color lineColor: "transparent"
    property real lineWidth: 0
    property color rippleColor: Theme.ripple
    property int labelSize: 15
    property real buttonHeight: 48
    property real sidePadding: 24

    // Disabled and not busy: a busy button keeps its colours around the progress circle.
    readonly property bool looksDisabled: !enabled && !busy
    readonly property color shownLabelColor: looksDisabled ? Theme.disabledLabel : labelColor

    signal clicked

    // The root only lays the button out; the focus belongs to the button itself.
    function takeFocus() {
        button.forceActiveFocus(Qt.TabFocusReason);
    }

    implicitWidth: button.implicitWidth
    // Taller than its kind's height where a large text size needs it.
    implicitHeight: Math.max(buttonHeight, button.implicitContentHeight + 12)

    T.Button {
        id: button

        anchors.fill: parent
        enabled: !root.busy
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        leftPadding: root.iconName !== "" ? root.sidePadding - 8 : root.sidePadding
        rightPadding: root.trailingIconName !== "" ? root.sidePadding - 8 : root.sidePadding
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: root.implicitHeight
        Accessible.name: root.accessibleName
        onClicked: root.clicked()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        FocusRing {
            shown: button.visualFocus
            controlRadius: 14
        }

        AppToolTip {
            objectName: "tooltip"
            visible: button.hovered && root.tooltip !== ""
            delay: 500
            text: root.tooltip
        }

        contentItem: Item {
            // From the label's width on one line, so that a button left to its size never wraps.
            implicitWidth: row.besideLabel + row.labelWidth
            implicitHeight: row.implicitHeight

            Row {
                id: row

                // What the icons and the spaces between them take of the width.
                readonly property real besideLabel: (root.iconName !== "" ? iconBox.width + spacing : 0)
                    + (root.trailingIconName !== "" ? trailingIcon.width + spacing : 0)
                // Measured aside: the label's own implicit width moves with the width it is given.
                readonly property real labelWidth: Math.ceil(labelMetrics.advanceWidth) + 1

                TextMetrics {
                    id: labelMetrics

                    font: label.font
                    text: button.text
                }

                anchors.centerIn: parent
                spacing: 8

                Item {
                    id: iconBox

                    width: Math.round(18 * TextSize.scale)
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.iconName !== ""

                    AppIcon {
                        objectName: "icon"
                        anchors.centerIn: parent
                        name: root.iconName
                        size: 18
                        color: root.shownLabelColor
                        visible: !root.busy
                    }

                    ProgressCircle {
                        objectName: "iconProgress"
                        anchors.centerIn: parent
                        color: root.labelColor
                        visible: root.busy
                    }
                }

                BodyText {
                    id: label

                    objectName: "label"
                    anchors.verticalCenter: parent.verticalCenter
                    // Wraps where the button is narrower than its label (at a large text size).
                    width: Math.min(row.labelWidth, button.availableWidth - row.besideLabel)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: button.text
                    size: root.labelSize
                    weight: Font.DemiBold
                    color: root.shownLabelColor
                    opacity: root.busy && root.iconName === "" ? 0 : 1
                    Accessible.ignored: true
                }

                AppIcon {
                    id: trailingIcon

                    objectName: "trailingIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.trailingIconName !== ""
                    name: root.trailingIconName
                    size: 18
                    color: root.shownLabelColor
                }
            }

            ProgressCircle {
                objectName: "labelProgress"
                anchors.centerIn: parent
                color: root.labelColor
                visible: root.busy && root.iconName === ""
            }
        }

        background: Rectangle {
            objectName: "container"
            radius: 14
            // An outlined button keeps its ground and greys its outline; a filled one greys
            // its ground.
            color: root.looksDisabled && root.lineWidth === 0 && root.fillColor.a > 0
                   ? Theme.disabledContainer : root.fillColor
            border.color: root.looksDisabled ? Theme.disabledContainer : root.lineColor
            border.width: root.lineWidth

            StateLayer {
                radius: 14
                pressed: button.pressed
                active: button.enabled && (button.down || button.visualFocus || button.hovered)
                tint: root.rippleColor
            }
        }
    }
}

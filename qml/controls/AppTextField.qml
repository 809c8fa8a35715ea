import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl
import Veltora

// An outlined text field with a floating label, an optional leading icon and trailing item,
// and its error text underneath. Grey outline; brand red and thicker while focused; error red
// while errorText is set.
FocusScope {
    id: root

    property string label
    // What a screen reader says for the field: the label unless told otherwise.
    property string accessibleName: label
    property string leadingIconName
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property string errorText
    property alias trailing: trailingSlot.data
    readonly property bool floating: input.activeFocus || input.length > 0 || input.preeditText !== ""

    signal accepted

    implicitWidth: 280
    implicitHeight: outline.height + (errorText !== "" ? errorLabel.implicitHeight + 6 : 0)

    Rectangle {
        id: outline

        objectName: "outline"
        width: parent.width
        // Room for the floating label's lower half above the icon at a large text size.
        height: Math.max(56, leadingIcon.height + floatingLabel.implicitHeight + 8)
        radius: 14
        color: Theme.surface
        border.width: input.activeFocus ? 2 : 1.5
        border.color: root.errorText !== "" ? Theme.errorRed
                                            : input.activeFocus ? Theme.brandRed : Theme.line

        // Typing goes where the caret is, so a field shows its ring however it got the focus.
        FocusRing {
            shown: input.activeFocus
            controlRadius: 14
        }

        AppIcon {
            id: leadingIcon

            x: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.leadingIconName !== ""
            name: root.leadingIconName
            size: 20
            color: Theme.textSecondary
        }

        T.TextField {
            id: input

            focus: true
            x: leadingIcon.visible ? leadingIcon.x + leadingIcon.width + 12 : 16
            width: trailingSlot.x - x - 4
            height: parent.height
            padding: 0
            color: Theme.ink
            selectionColor: Theme.paleRed
            selectedTextColor: Theme.ink
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.bodyFamily
            font.pixelSize: Math.round(15 * TextSize.scale)
            cursorDelegate: CursorDelegate {}
            Accessible.name: root.accessibleName
            // Qt 6.4 keeps the name of a field that hides what is typed empty on the bus, and
            // makes a field's description of its placeholder, which a screen reader reads. This
            // template draws no placeholder.
            placeholderText: echoMode === TextInput.Normal ? "" : root.accessibleName
            onAccepted: root.accepted()
        }

        Row {
            id: trailingSlot

            x: parent.width - width - (width > 0 ? 6 : 12)
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            id: labelChip

            x: root.floating ? 12 : input.x - 4
            y: root.floating ? -height / 2 : (outline.height - height) / 2
            width: floatingLabel.implicitWidth + 8
            height: floatingLabel.implicitHeight
            color: root.floating ? Theme.surface : "transparent"

            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

            BodyText {
                id: floatingLabel

                anchors.centerIn: parent
                text: root.label
                color: Theme.textSecondary
                size: root.floating ? 12 : 13
                weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }

    CaptionText {
        id: errorLabel

        objectName: "errorLabel"
        x: 16
        y: outline.height + 6
        width: parent.width - 2 * x
        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.errorRed
        wrapMode: Text.Wrap
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// One kind of test: a box with icon, title and subtitle whose look follows the choice in
// 150 ms; the icon stands left of the texts from 700 wide, above them below that. Drawn at
// 45 % when it cannot be chosen. A radio button, so that a screen reader says which is chosen.
T.RadioButton {
    id: option

    property string iconName
    property string title
    property string subtitle
    property bool selected

    readonly property bool wide: Breakpoints.isWide(Window.width, TextSize.scale)

    padding: 14
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: title
    Accessible.description: subtitle

    // Again after a click, which checks the button by itself.
    Binding on checked {
        value: option.selected
    }

    background: Rectangle {
        radius: 14
        color: option.selected ? Theme.redTint : Theme.surface
        border.width: 1.5
        border.color: option.selected ? Theme.brandRed : Theme.line

        FocusRing {
            shown: option.visualFocus
            controlRadius: 14
        }

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }
    }

    contentItem: GridLayout {
        columns: option.wide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 8

        AppIcon {
            id: icon

            Layout.alignment: option.wide ? Qt.AlignVCenter : Qt.AlignLeft
            name: option.iconName
            size: 26
            color: option.selected ? Theme.deepRed : Theme.textMuted

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            LeadText {
                Layout.fillWidth: true
                text: option.title
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            CaptionText {
                objectName: "subtitle"
                Layout.fillWidth: true
                text: option.subtitle
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// One answer: its label in a circle, its rich text, and a check or cross once judged, in the
// colours its model row gives.
T.AbstractButton {
    id: option

    required property string label
    required property string answerText
    required property var colors
    required property string accessibleName

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: colors.opacity
    padding: 14
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        objectName: "optionFrame"
        radius: 12
        color: option.colors.fill
        border.color: option.colors.line
        border.width: 1.5

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    FocusRing {
        shown: option.visualFocus
        controlRadius: 12
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            objectName: "optionCircle"
            Layout.alignment: Qt.AlignTop
            implicitWidth: Math.round(30 * TextSize.scale)
            implicitHeight: implicitWidth
            radius: implicitWidth / 2
            color: option.colors.circle

            DetailText {
                anchors.centerIn: parent
                text: option.label
                color: option.colors.label
                weight: Font.Bold
                Accessible.ignored: true
            }
        }

        HtmlText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            html: option.answerText
            Accessible.ignored: true
        }

        LookMark {
            objectName: "optionIcon"
            name: option.colors.icon
            color: option.colors.line
            size: 22
        }
    }
}

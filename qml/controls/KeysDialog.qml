pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora

// "Sneltoetsen": the keys of the page at hand and of every page, grouped, from the key table
// that the key handling reads. Escape, the close button or a click beside it closes it.
T.Dialog {
    id: dialog

    property alias page: overview.page

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480 * TextSize.scale, parent ? parent.width - 48 : 480)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true
    title: qsTr("Sneltoetsen")
    onOpened: closeButton.takeFocus()

    background: Rectangle {
        radius: 28
        color: Theme.surface
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    contentItem: ColumnLayout {
        spacing: 0

        TitleText {
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            size: 22
            heading: true
        }

        ListView {
            id: list

            objectName: "keyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: KeyOverview {
                id: overview
            }
            delegate: ColumnLayout {
                id: row

                required property string group
                required property bool firstOfGroup
                required property string keys
                required property string what

                width: list.width
                spacing: 4

                TitleText {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    visible: row.firstOfGroup
                    text: row.group
                    size: 16
                    wrapMode: Text.Wrap
                    heading: true
                }

                // The keys in the first two fifths, what they do beside them; either may wrap.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(keysText.implicitHeight, whatText.implicitHeight)

                    BodyText {
                        id: keysText

                        objectName: "keys"
                        width: Math.round(parent.width * 0.4)
                        text: row.keys
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }

                    BodyText {
                        id: whatText

                        objectName: "what"
                        x: keysText.width + 16
                        width: parent.width - x
                        text: row.what
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        FilledButton {
            id: closeButton

            objectName: "closeKeysButton"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 20
            text: qsTr("Sluiten")
            onClicked: dialog.close()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Veltora

// One result in the scores list, drawn as its slice of the list's card: the score box, the
// product with its badge and figures, and the menu with "Verwijderen". A click or Enter
// opens the result; a long press, the menu entry or the Delete key asks to delete it.
Item {
    id: row

    required property int index
    required property var userTestId
    required property string productName
    required property string badge
    // ResultRowColors.
    required property var colors
    required property string percentText
    required property string detail
    required property string spokenText
    required property bool deleting
    // The card's distance from the list's sides, and where the row sits in it.
    property real inset
    property bool isLast

    signal openRequested
    signal deleteRequested

    function takeFocus() {
        button.forceActiveFocus(Qt.TabFocusReason);
    }

    implicitHeight: button.implicitHeight

    Item {
        anchors.fill: parent
        anchors.leftMargin: row.inset
        anchors.rightMargin: row.inset
        clip: true

        Rectangle {
            y: row.index === 0 ? 0 : -20
            width: parent.width
            height: parent.height + (row.index === 0 ? 0 : 20) + (row.isLast ? 0 : 20)
            radius: 16
            color: Theme.surface
            border.color: Theme.line
            border.width: 1
        }

        Rectangle {
            visible: row.index > 0
            x: 20
            width: parent.width - 40
            height: 1
            color: Theme.line
        }
    }

    ItemDelegate {
        id: button

        objectName: "resultRow"
        anchors.fill: parent
        anchors.leftMargin: row.inset + 1
        anchors.rightMargin: row.inset + 1
        leftPadding: 19
        rightPadding: 8
        topPadding: row.index === 0 ? 18 : 12
        bottomPadding: row.isLast ? 18 : 12
        focusPolicy: Qt.StrongFocus
        background: StateLayer {
            radius: 12
            pressed: button.pressed
            active: button.down || button.visualFocus || button.hovered
            tint: Theme.rowRipple

            FocusRing {
                shown: button.visualFocus
                controlRadius: 12
            }
        }
        Accessible.name: row.spokenText
        onClicked: row.openRequested()
        onPressAndHold: row.deleteRequested()
        onActiveFocusChanged: {
            if (activeFocus)
                row.ListView.view.positionViewAtIndex(row.index, ListView.Contain);
        }
        Keys.onReturnPressed: row.openRequested()
        Keys.onEnterPressed: row.openRequested()
        Keys.onDeletePressed: row.deleteRequested()
        Keys.onTabPressed: menuButton.forceActiveFocus(Qt.TabFocusReason)

        contentItem: RowLayout {
            spacing: 14

            Rectangle {
                objectName: "scoreBox"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: Math.round(58 * TextSize.scale)
                implicitHeight: implicitWidth
                radius: 14
                color: row.colors.scoreFill

                DisplayText {
                    anchors.centerIn: parent
                    text: row.percentText
                    size: 19
                    color: row.colors.score
                    Accessible.ignored: true
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                LeadText {
                    Layout.fillWidth: true
                    text: row.productName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    weight: Font.DemiBold
                    Accessible.ignored: true
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Pill {
                        label: row.badge
                        color: row.colors.badge
                        background: row.colors.badgeFill
                        Accessible.ignored: true
                    }

                    DetailText {
                        objectName: "detail"
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                        text: row.detail
                        color: Theme.textMuted
                        Accessible.ignored: true
                    }
                }
            }

            IconToolButton {
                id: menuButton

                function openMenu() {
                    menuLoader.active = true;
                    menuLoader.item.open();
                }

                objectName: "menuButton"
                Layout.alignment: Qt.AlignVCenter
                iconName: "more_vert"
                iconColor: Theme.textSecondary
                tooltip: qsTr("Meer")
                Accessible.name: tooltip + ": " + row.spokenText
                focusPolicy: Qt.StrongFocus
                onClicked: openMenu()
                Keys.onReturnPressed: openMenu()
                Keys.onEnterPressed: openMenu()
                // The list builds its rows lazily, so it leads Tab on to the next row itself.
                Keys.onTabPressed: event => {
                    event.accepted = row.ListView.view.focusRow(row.index + 1);
                }

                // Made when it first opens: made with every row, the menu took a good part of the
                // time the list needs for its first rows.
                Loader {
                    id: menuLoader

                    active: false
                    sourceComponent: AppMenu {
                        id: menu

                        objectName: "rowMenu"
                        parent: menuButton
                        y: menuButton.height
                        onOpened: deleteItem.forceActiveFocus(Qt.TabFocusReason)

                        AppMenuItem {
                            id: deleteItem

                            objectName: "deleteItem"
                            text: CommonTexts.remove
                            Accessible.name: text + ": " + row.spokenText
                            onTriggered: row.deleteRequested()
                            Keys.onReturnPressed: choose()
                            Keys.onEnterPressed: choose()

                            function choose() {
                                menu.dismiss();
                                row.deleteRequested();
                            }
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Veltora

// The signed-in home: the products and scores tabs, switched by a bottom bar below 700 wide
// and by a rail with the brand mark from 700, and the sign-out with its confirmation.
ScreenPage {
    id: screen

    objectName: "homeScreen"
    readonly property bool wide: Breakpoints.isWide(Window.width, TextSize.scale)
    // Snack bars float above the bottom navigation.
    bottomBarHeight: navBar.visible ? navBar.height : 0
    readonly property var destinations: [
        { label: CommonTexts.practise, iconName: "edit_note" },
        { label: CommonTexts.scores, iconName: "insights" }
    ]

    background: Rectangle {
        color: Theme.pageBackground
    }

    HomeScreenState {
        id: screenState

        objectName: "homeState"
        scope: SessionScope
    }

    AppBar {
        id: appBar

        objectName: "appBar"
        visible: !screen.wide
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        BrandLogo {
            height: 30
        }

        actions: [
            IconToolButton {
                objectName: "signOutButton"
                iconName: "logout"
                tooltip: screenState.signOutLabel
                onClicked: screenState.signOut()
            }
        ]
    }

    NavBar {
        id: navBar

        objectName: "navBar"
        visible: !screen.wide
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: screen.destinations
        currentIndex: screenState.tab
        onActivated: index => screenState.chooseTab(index)
    }

    NavRail {
        id: navRail

        objectName: "navRail"
        visible: screen.wide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        model: screen.destinations
        currentIndex: screenState.tab
        onActivated: index => screenState.chooseTab(index)
        header: BrandMark {
            size: 48
        }
        footer: IconToolButton {
            objectName: "railSignOutButton"
            iconName: "logout"
            tooltip: screenState.signOutLabel
            onClicked: screenState.signOut()
        }
    }

    Rectangle {
        id: railDivider

        visible: screen.wide
        anchors.left: navRail.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.faintLine
    }

    Item {
        id: tabArea

        anchors.left: screen.wide ? railDivider.right : parent.left
        anchors.right: parent.right
        anchors.top: screen.wide ? parent.top : appBar.bottom
        anchors.bottom: screen.wide ? parent.bottom : navBar.top

        ProductsTab {
            objectName: "productsTab"
            anchors.fill: parent
            visible: screenState.tab === HomeScreenState.ProductsTab
        }

        // A new generation replaces the scores tab, which then loads afresh.
        Repeater {
            model: screenState.scoresTabs

            ScoresTab {
                objectName: "scoresTab"
                width: tabArea.width
                height: tabArea.height
                visible: screenState.tab === HomeScreenState.ScoresTab
            }
        }
    }

    ConfirmDialog {
        objectName: "signOutDialog"
        prompt: screenState.prompt
    }
}

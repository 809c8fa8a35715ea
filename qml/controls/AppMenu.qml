import QtQuick
import QtQuick.Templates as T
import Veltora

// A pop-up menu in the theme's colours: a white rounded card with a hairline, its items
// (AppMenuItem) below one another. Built on the templates, so that no item of the style's own
// menu (its elevation layer among them) is made.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 6
    margins: 0

    delegate: AppMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
    }

    background: Rectangle {
        implicitWidth: 200
        radius: 12
        color: Theme.surface
        border.color: Theme.line
        border.width: 1
    }
}

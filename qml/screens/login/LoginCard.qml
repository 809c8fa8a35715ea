import QtQuick
import Veltora

// The one card of the login screen. Wide: brand panel and form side by side (9 : 11) at the
// height of the taller; narrow: the compact brand panel on top of the form.
AppCard {
    id: card

    required property LoginScreenState screenState
    property bool wide

    readonly property real cornerRadius: 16

    padding: 0
    implicitHeight: wide ? Math.max(brand.implicitHeight, form.implicitHeight)
                         : brand.implicitHeight + form.implicitHeight

    Item {
        implicitHeight: card.implicitHeight

        BrandPanel {
            id: brand

            compact: !card.wide
            width: card.wide ? card.width * 9 / 20 : card.width
            height: card.wide ? card.height : implicitHeight
        }

        RoundedCorners {
            anchors.fill: brand
            radius: card.cornerRadius
            squareRight: card.wide
            squareBottom: !card.wide
        }

        LoginForm {
            id: form

            objectName: "loginForm"
            x: card.wide ? brand.width : 0
            y: card.wide ? 0 : brand.height
            width: card.width - x
            height: card.wide ? card.height : implicitHeight
            wide: card.wide
            screenState: card.screenState
        }
    }
}

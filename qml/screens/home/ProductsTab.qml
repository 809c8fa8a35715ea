import QtQuick
import QtQuick.Layouts
import Veltora

// The products tab: a greeting on the hero background, the demo notice, and the products,
// which scroll with them.
Item {
    id: tab

    readonly property bool wide: Breakpoints.isWide(Window.width, TextSize.scale)
    // A soft dark edge under the white texts, for the bright parts of the hero image.
    readonly property color shadowColor: Theme.textShadow

    ProductsTabState {
        id: screenState

        objectName: "productsState"
        scope: SessionScope
    }

    ProductGrid {
        objectName: "productGrid"
        anchors.fill: parent
        columns: Breakpoints.isLarge(Window.width, TextSize.scale) ? 2 : 1
        products: screenState.products
        onOpened: (row, exam) => screenState.open(row, exam)

        header: PageBody {
            width: tab.width
            maxWidth: 1000
            // The cards follow closely; without them the last card is the end of the page.
            bottomPadding: screenState.hasProducts ? 16 : padding

            ColumnLayout {
                spacing: 16

                BrandHeroBackground {
                    objectName: "productsHero"
                    Layout.fillWidth: true
                    imageUrl: SessionScope.session.heroImageUrl
                    overlayStrength: 0.70

                    Item {
                        implicitHeight: greeting.implicitHeight + 2 * greeting.anchors.margins

                        ColumnLayout {
                            id: greeting

                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.margins: tab.wide ? 28 : 20
                            spacing: 6

                            DisplayText {
                                objectName: "heading"
                                Layout.fillWidth: true
                                text: screenState.heading
                                heading: true
                                size: tab.wide ? 30 : 24
                                color: Theme.textOnColor
                                style: Text.Raised
                                styleColor: tab.shadowColor
                                wrapMode: Text.Wrap

                                SpokenFocus {
                                    objectName: "productsSpoken"
                                    anchors.fill: parent
                                    text: screenState.arrivalSpoken
                                }
                            }

                            LeadText {
                                Layout.fillWidth: true
                                text: screenState.intro
                                color: Theme.textOnColor
                                style: Text.Raised
                                styleColor: tab.shadowColor
                                wrapMode: Text.Wrap
                            }
                        }

                        RoundedCorners {
                            anchors.fill: parent
                        }
                    }
                }

                OpenTestCard {
                    Layout.fillWidth: true
                }

                DeckCards {
                    Layout.fillWidth: true
                }

                DemoBanner {
                    objectName: "demoBanner"
                    Layout.fillWidth: true
                    visible: screenState.demo
                    notice: screenState.demoNotice
                    orderLabel: screenState.orderLabel
                }

                AppCard {
                    objectName: "noProducts"
                    Layout.fillWidth: true
                    visible: !screenState.hasProducts

                    BodyText {
                        text: qsTr("Je hebt geen producten om mee te oefenen.")
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}

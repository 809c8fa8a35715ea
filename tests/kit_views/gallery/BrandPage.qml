import QtQuick
import QtQuick.Layouts
import Veltora

Item {
    RowLayout {
        anchors.fill: parent
        spacing: 0

        BrandSplash {
            Layout.preferredWidth: parent.width / 3
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 16

            BrandHeroBackground {
                Layout.fillWidth: true
                overlayStrength: 0.70

                Item {
                    implicitHeight: 140

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: 24
                        DisplayText { text: "Hoi Sanne"; size: 30; color: "white" }
                        Text { text: "Kies een product om te oefenen of een proefexamen te doen."; color: "white"; font.family: Theme.bodyFamily; font.pixelSize: 15 }
                    }
                }
            }

            BrandHeroBackground {
                Layout.fillWidth: true
                imageUrl: BrandInfo.markSource
                overlayStrength: 0.78

                Item {
                    implicitHeight: 160

                    Rectangle {
                        x: 24
                        y: 24
                        width: logo.width + 20
                        height: logo.height + 16
                        radius: 10
                        BrandLogo { id: logo; anchors.centerIn: parent; height: 32 }
                    }
                }
            }

            RowLayout {
                spacing: 12
                OrderButton { label: "Bestel " + BrandInfo.appTitle; filled: true }
                OrderButton { label: "Verlengen of opnieuw bestellen"; filled: false }
            }

            Item { Layout.fillHeight: true }
        }
    }

    Snackbar {
        id: snackbar
    }

    SnackBarHost {
        anchors.fill: parent
        snackbar: snackbar
        Component.onCompleted: snackbar.show("Kon de website niet openen. Ga naar " + BrandInfo.orderUrl)
    }
}

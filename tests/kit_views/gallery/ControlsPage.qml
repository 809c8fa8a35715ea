import QtQuick
import QtQuick.Layouts
import Veltora

Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true

            BrandLogo {
                height: 30
            }

            actions: [
                AppIcon {
                    name: "logout"
                    size: 22
                }
            ]
        }

        GridLayout {
            Layout.margins: 24
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 16
            columnSpacing: 16

            FilledButton { text: "Inloggen" }
            FilledButton { text: "Oefenen"; iconName: "edit_note" }
            FilledButton { text: "Inloggen"; busy: true; Layout.preferredWidth: 160 }
            OutlinedButton { text: "Examen"; iconName: "timer" }
            OutlinedButton { text: "Opnieuw proberen"; iconName: "refresh"; busy: true }
            OutlinedButton { text: "Uit"; enabled: false }
            TextButton { text: "Bestellen"; iconName: "shopping_cart" }
            TextButton { text: "Annuleren" }
            FilledButton { text: "OK" }

            AppTextField { Layout.fillWidth: true; label: "E-mailadres"; leadingIconName: "mail" }
            AppTextField { Layout.fillWidth: true; label: "E-mailadres"; leadingIconName: "mail"; text: "student@example.com" }
            AppTextField {
                id: focused

                Layout.fillWidth: true
                label: "Wachtwoord"
                leadingIconName: "lock"
                echoMode: TextInput.Password
                text: "geheim"
                trailing: AppIcon { name: "visibility"; size: 22; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                Component.onCompleted: forceActiveFocus()
            }
            AppTextField { Layout.fillWidth: true; label: "Wachtwoord"; leadingIconName: "lock"; errorText: "Vul je wachtwoord in" }
            AppTextField { Layout.fillWidth: true; label: "Zonder icoon" }
            Item { Layout.fillWidth: true }

            RowLayout {
                Layout.columnSpan: 3
                spacing: 12
                Repeater {
                    model: ["mail", "lock", "visibility", "visibility_off", "logout", "refresh", "play_arrow",
                        "shopping_cart", "edit_note", "insights", "timer", "info", "check_circle", "menu_book",
                        "cloud_off"]
                    AppIcon { required property string modelData; name: modelData; color: Theme.deepRed }
                }
                AppIcon { name: "edit_note"; filled: true }
                AppIcon { name: "info"; filled: true }
            }

            RowLayout {
                Layout.columnSpan: 3
                spacing: 12
                DisplayText { text: "Display 30"; size: 30 }
                DisplayText { text: "Display 19"; size: 19 }
                DisplayText { text: "SemiBold 17"; size: 17; weight: Font.DemiBold }
                Text { text: "Inter 15 body"; font.family: Theme.bodyFamily; font.pixelSize: 15 }
                Text { text: "Inter 600"; font.family: Theme.bodyFamily; font.pixelSize: 15; font.weight: Font.DemiBold }
            }
        }

        Item { Layout.fillHeight: true }

        NavBar {
            Layout.fillWidth: true
            model: [{ label: "Oefenen", iconName: "edit_note" }, { label: "Scores", iconName: "insights" }]
            currentIndex: 0
        }
    }

    NavRail {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 64
        height: 420
        model: [{ label: "Oefenen", iconName: "edit_note" }, { label: "Scores", iconName: "insights" }]
        currentIndex: 1
        header: BrandMark { size: 48 }
        footer: AppIcon { name: "logout"; size: 22 }
    }
}

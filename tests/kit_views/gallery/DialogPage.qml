import QtQuick
import Veltora

Item {
    ConfirmDialog {
        id: dialog

        title: "Demo stoppen?"
        text: "Je gaat terug naar het inlogscherm."
        cancelText: "Annuleren"
        confirmText: "Stoppen"
    }

    Timer {
        running: true
        interval: 100
        onTriggered: dialog.open()
    }
}

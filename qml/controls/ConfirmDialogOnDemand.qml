import QtQuick
import Veltora

// A ConfirmDialog made the first time its prompt asks, and kept from then on: for a page where
// most visits ask nothing, so that the dialog is no part of the time the page takes to show.
Loader {
    id: onDemand

    required property ConfirmationPrompt prompt
    // The objectName of the dialog once made.
    property string dialogName

    active: false

    sourceComponent: ConfirmDialog {
        objectName: onDemand.dialogName
        prompt: onDemand.prompt
    }

    Connections {
        target: onDemand.prompt

        function onChanged() {
            if (onDemand.prompt.showing)
                onDemand.active = true;
        }
    }
}

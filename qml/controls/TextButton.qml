import Veltora

// A low-key action: a deep red label without a container.
KitButton {
    labelColor: Theme.deepRed
    labelSize: 14
    buttonHeight: 40
    sidePadding: 12
}

import Veltora

// The main action: brand red with a white label.
KitButton {
    fillColor: Theme.brandRed
    labelColor: "white"
    rippleColor: Qt.rgba(1, 1, 1, 0.2)
}

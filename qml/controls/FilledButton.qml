import Veltora

// The main action: brand red with a white label.
KitButton {
    fillColor: Theme.brandRed
    labelColor: Theme.textOnColor
    rippleColor: Theme.rippleOnColor
}

import Veltora

// A secondary action: white with a thin grey outline and an ink label.
KitButton {
    fillColor: Theme.surface
    labelColor: Theme.ink
    lineColor: Theme.line
    lineWidth: 1.5
}

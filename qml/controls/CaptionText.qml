import Veltora

// Small print at 12 px: hints, legends, captions and the labels of tiles and pills.
BodyText {
    size: 12
}

import Veltora

// Details at 13 px beside or under a name: counts, dates, notes.
BodyText {
    size: 13
}

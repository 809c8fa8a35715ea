import Veltora

// Text at 15 px that leads a row or card: names, verdicts, questions, introductions.
BodyText {
    size: 15
}

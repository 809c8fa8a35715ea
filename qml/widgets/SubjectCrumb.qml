import QtQuick
import Veltora

// The trail "main subject  ›  subject" of a question after a small red stripe; nothing at
// all when both names are blank.
Item {
    id: crumb

    property string mainSubject
    property string subject

    // Not a row layout: after the window narrows, a layout can keep the height the wrapped
    // trail had for a moment, and the stripe runs down over the question.
    visible: SubjectTrail.text(mainSubject, subject) !== ""
    implicitWidth: trail.x + trail.implicitWidth
    implicitHeight: trail.implicitHeight

    Rectangle {
        objectName: "stripe"
        width: 3
        height: trail.height
        radius: 1.5
        color: Theme.brandRed
        opacity: 0.55
    }

    DetailText {
        id: trail

        objectName: "trail"
        x: 11
        width: crumb.width - x
        text: SubjectTrail.markup(crumb.mainSubject, crumb.subject)
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.textMuted
    }
}

import QtQuick
import QtQuick.Layouts
import Veltora

// The trail "main subject  ›  subject" of a question after a small red stripe; nothing at
// all when both names are blank.
RowLayout {
    id: crumb

    property string mainSubject
    property string subject

    visible: SubjectTrail.text(mainSubject, subject) !== ""
    spacing: 8

    Rectangle {
        Layout.preferredWidth: 3
        Layout.fillHeight: true
        radius: 1.5
        color: Theme.brandRed
        opacity: 0.55
    }

    Text {
        objectName: "trail"
        Layout.fillWidth: true
        text: SubjectTrail.markup(crumb.mainSubject, crumb.subject)
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.family: Theme.bodyFamily
        font.pixelSize: 13
    }
}

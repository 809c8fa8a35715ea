import QtQuick
import Veltora

// "Markeren" / "Markering weg": marks the current question for later (also the M key).
TextButton {
    required property QuizScreenState screenState

    objectName: "markButton"
    visible: screenState.marking
    enabled: !screenState.busy
    text: screenState.markLabel
    iconName: "bookmark"
    // Low, so that the line it shares with the subject trail takes little of the image's room.
    buttonHeight: 28
    labelSize: 13
    onClicked: screenState.toggleMark()
}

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
    onClicked: screenState.toggleMark()
}

import Veltora

// Starts the test; a progress circle stands in for its icon while the start runs and while
// the quiz it opened is open.
FilledButton {
    id: button

    required property SetupScreenState screenState

    objectName: "startButton"
    iconName: "play_arrow"
    text: button.screenState.startLabel
    busy: button.screenState.starting
    enabled: button.screenState.startEnabled
    onClicked: button.screenState.start()
}

import Veltora

// Starts the test; a progress circle stands in for its icon while the start runs and while
// the quiz it opened is open.
FilledButton {
    required property SetupScreenState setupState

    objectName: "startButton"
    iconName: "play_arrow"
    text: setupState.startLabel
    busy: setupState.starting
    enabled: setupState.startEnabled
    onClicked: setupState.start()
}

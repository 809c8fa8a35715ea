pragma Singleton
import QtQuick

// The one light theme: palette by role, the two typefaces and the display text style.
//
// The window applies the Material settings (Main.qml):
//   Material.theme: Material.Light
//   Material.primary: Theme.brandRed
//   Material.accent: Theme.brandRed
//   Material.background: Theme.pageBackground
//   font.family: Theme.bodyFamily
QtObject {
    readonly property color brandRed: "#D7141C"
    readonly property color brightRed: "#ED1C24"
    readonly property color darkRed: "#B81118"
    readonly property color deepRed: "#A30F15"
    readonly property color redTint: "#FDE8E9"
    readonly property color paleRed: "#F8B9BC"
    readonly property color ink: "#151829"
    readonly property color textSecondary: "#4B5068"
    readonly property color textMuted: "#8A8FA8"
    readonly property color line: "#E4E6F0"
    readonly property color faintLine: "#EFF0F7"
    readonly property color pageBackground: "#F1F3F9"
    readonly property color green: "#1A8A5C"
    readonly property color lightGreen: "#E4F4EC"
    readonly property color errorRed: "#D23F32"
    readonly property color lightErrorRed: "#FBE9E7"
    readonly property color paleErrorRed: "#F1C7C2"
    // Disabled controls, as Material draws them: the on-surface colour #1F1B1F at 12 % for
    // their container or outline and at 38 % for their label (#AARRGGBB).
    readonly property color disabledContainer: "#1F1F1B1F"
    readonly property color disabledLabel: "#611F1B1F"
    readonly property color amber: "#C97F13"
    readonly property color lightAmber: "#FCF2DE"

    readonly property string bodyFamily: "Inter"
    readonly property string displayFamily: "Bricolage Grotesque"
    readonly property string iconFamily: "Material Icons"

    // The font of display text (headings, large figures). A font carries no colour: `color`
    // is there so that calls read like the text style they stand for; the caller or
    // DisplayText applies it.
    function display(size, color, weight) {
        return Qt.font({
            family: displayFamily,
            pixelSize: size,
            weight: weight === undefined ? Font.Bold : weight,
            letterSpacing: -0.4
        });
    }
}

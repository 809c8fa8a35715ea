#pragma once

#include <QRgb>

// The one light theme's palette by role. C++ helpers use it directly; QML reads the same
// values through Theme.
namespace palette {

inline constexpr QRgb brandRed = 0xD7141C;
inline constexpr QRgb brightRed = 0xED1C24;
inline constexpr QRgb darkRed = 0xB81118;
inline constexpr QRgb deepRed = 0xA30F15;
inline constexpr QRgb redTint = 0xFDE8E9;
inline constexpr QRgb paleRed = 0xF8B9BC;
inline constexpr QRgb ink = 0x151829;
inline constexpr QRgb textSecondary = 0x4B5068;
// Still 4.5:1 on the page's background, as small print needs.
inline constexpr QRgb textMuted = 0x666B84;
inline constexpr QRgb line = 0xE4E6F0;
inline constexpr QRgb faintLine = 0xEFF0F7;
inline constexpr QRgb pageBackground = 0xF1F3F9;
// Cards, bars, fields and dialogs on the page.
inline constexpr QRgb surface = 0xFFFFFF;
// Text and icons on a coloured ground: a filled button, the brand photo, a dark bubble.
inline constexpr QRgb textOnColor = 0xFFFFFF;
// At least 4.5:1 under white text (an option's letter once judged right).
inline constexpr QRgb green = 0x17845A;
inline constexpr QRgb lightGreen = 0xE4F4EC;
inline constexpr QRgb errorRed = 0xD23F32;
inline constexpr QRgb lightErrorRed = 0xFBE9E7;
inline constexpr QRgb paleErrorRed = 0xF1C7C2;
// Disabled controls, as Material draws them: the on-surface colour #1F1B1F at 12 % for their
// container or outline and at 38 % for their label (with alpha: #AARRGGBB).
inline constexpr QRgb disabledContainer = 0x1F1F1B1F;
inline constexpr QRgb disabledLabel = 0x611F1B1F;
// The keyboard's focus ring, drawn around a control with a gap of the ground between them.
inline constexpr QRgb focusRing = ink;
inline constexpr QRgb amber = 0xC97F13;
inline constexpr QRgb lightAmber = 0xFCF2DE;
// Two more hues for the lines of a chart, where the colours above run out; like every line
// colour, at least 3:1 against white.
inline constexpr QRgb chartBlue = 0x2D6BCF;
inline constexpr QRgb chartViolet = 0x7B45B5;

} // namespace palette

#pragma once

#include <QRgb>

// The theme colours that C++ helpers hand to views; Theme.qml holds the same palette for QML.
namespace palette {

inline constexpr QRgb brightRed = 0xED1C24;
inline constexpr QRgb darkRed = 0xB81118;
inline constexpr QRgb textSecondary = 0x4B5068;
inline constexpr QRgb textMuted = 0x8A8FA8;
inline constexpr QRgb faintLine = 0xEFF0F7;
inline constexpr QRgb green = 0x1A8A5C;
inline constexpr QRgb errorRed = 0xD23F32;
inline constexpr QRgb lightErrorRed = 0xFBE9E7;

} // namespace palette

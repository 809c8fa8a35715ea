/*
 * Pairs each tone with a text and a fill colour from the palette.
 */
#include "screens/tones.h"

#include "widgets/palette.h"

ToneColors Tones::of(Tone tone)
{
    switch (tone) {
    case Good:
        return { QColor(palette::green), QColor(palette::lightGreen) };
    case Bad:
        // Shares the return below with any value outside the enum.
        break;
    case Open:
    case Warning:
        return { QColor(palette::amber), QColor(palette::lightAmber) };
    case Calm:
        return { QColor(palette::deepRed), QColor(palette::redTint) };
    }
    return { QColor(palette::errorRed), QColor(palette::lightErrorRed) };
}

/*
 * Builds the display font; setPixelSize takes whole pixels, so the size is rounded, and letters
 * sit 0.4 pixel closer.
 */
#include "widgets/theme.h"

QFont Theme::display(qreal size, const QColor &color) const
{
    return display(size, color, QFont::Bold);
}

QFont Theme::display(qreal size, const QColor &, int weight) const
{
    QFont font(displayFamily);
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return font;
}

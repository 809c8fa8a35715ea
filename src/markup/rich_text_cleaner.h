#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

// Cleans rich text from the service down to what question markup needs and what Qt's rich
// text draws in bounded time and memory: a short list of tags, attributes and style
// properties with their values in the ranges below; images only from the service's own origin
// over http(s); no links, style sheets or anything that would load or run something. What is
// not understood is dropped or shown as text, never passed on. One pass, a bounded look per
// tag: linear in the text's length. Cleaning cleaned text changes nothing. Safe on any thread.
class RichTextCleaner
{
public:
    RichTextCleaner() = delete;

    // The bounds, all in one place. Beyond them Qt's text layout takes seconds or aborts
    // (a 60,000 px glyph, tables nested a thousand deep, a hundred thousand lines).
    struct Bounds
    {
        // A question's text, explanation or answer longer than this is not shown at all.
        static constexpr qsizetype textCharacters = 256 * 1024;
        // A tag longer than this (attributes and all) is shown as text.
        static constexpr qsizetype tagCharacters = 2048;
        // Line breaks kept in one text; the rest become spaces.
        static constexpr int lineBreaks = 200;
        // Tables, lists, blocks and quotes inside one another; deeper ones lose their tag.
        static constexpr int nesting = 6;
        // Font sizes, clamped to the theme's text sizes: its smallest caption to its headings.
        static constexpr int minFontPixels = 12;
        static constexpr int maxFontPixels = 36;
        // width and height of images, tables and cells, clamped (a percentage to 100).
        static constexpr int maxLengthPixels = 1200;
        static constexpr int maxSpan = 20; // colspan, rowspan
        static constexpr int maxBorder = 8;
        static constexpr int maxCellSpace = 20; // cellpadding, cellspacing
        static constexpr int maxListStart = 10000;
        static constexpr qsizetype attributeCharacters = 200; // alt, face, font-family
    };

    static QString clean(QStringView html, const QUrl &origin);
    // Whether `html` is short enough to be shown (Bounds::textCharacters).
    static bool fits(QStringView html);
};

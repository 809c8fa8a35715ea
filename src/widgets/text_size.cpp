/*
 * Steps a text size through a short ascending list and keeps the choice in an INI file. The
 * larger, smaller and reset methods go through _choose, which applies the size and then writes it,
 * while keepIn and setPercent apply it without writing. Until keepIn has set a path, choices are
 * applied but not kept.
 */
#include "widgets/text_size.h"

#include <QJSEngine>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString percentKey = QStringLiteral("text/percent");
constexpr qreal baseDpi = 96;

} // namespace

TextSize::TextSize(QObject *parent)
    : QObject(parent)
{
}

const QList<int> &TextSize::steps()
{
    static const QList<int> all { 100, 110, 125, 150, 175, 200 };
    return all;
}

int TextSize::stepForDpi(qreal fontDpi)
{
    // A hair below a step (143.9 DPI for 150 %) still counts as that step.
    const qreal wanted = fontDpi / baseDpi * 100 + 0.5;
    // The bound is the first step above the wanted size, so the one before it is the answer: 143.9
    // DPI gives about 150.4, bound 175, result 150. 72 DPI gives 75.5, below the first step, and
    // falls back to 100.
    const auto above = std::upper_bound(steps().begin(), steps().end(), wanted);
    return above == steps().begin() ? steps().constFirst() : *(above - 1);
}

QString TextSize::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/veltora/text-size.ini");
}

void TextSize::keepIn(const QString &filePath, qreal desktopFontDpi)
{
    _filePath = filePath;
    const QSettings settings(_filePath, QSettings::IniFormat);
    // A missing or non-numeric value reads as 0, which is no step, so the desktop's size applies.
    const int kept = settings.value(percentKey).toInt();
    setPercent(steps().contains(kept) ? kept : stepForDpi(desktopFontDpi));
}

void TextSize::larger()
{
    const auto above = std::upper_bound(steps().begin(), steps().end(), _percent);
    if (above != steps().end())
        _choose(*above);
}

void TextSize::smaller()
{
    const auto atOrAbove = std::lower_bound(steps().begin(), steps().end(), _percent);
    if (atOrAbove != steps().begin())
        _choose(*(atOrAbove - 1));
}

void TextSize::reset()
{
    _choose(steps().constFirst());
}

void TextSize::setPercent(int percent)
{
    if (percent == _percent)
        return;
    _percent = percent;
    Q_EMIT percentChanged();
}

void TextSize::_choose(int percent)
{
    setPercent(percent);
    if (_filePath.isEmpty())
        return;
    QSettings settings(_filePath, QSettings::IniFormat);
    settings.setValue(percentKey, _percent);
}

void TextSize::provide(TextSize *size)
{
    _provided = size;
}

TextSize *TextSize::create(QQmlEngine *, QJSEngine *)
{
    // The QPointer turns null when the provided instance is destroyed.
    if (!_provided)
        return new TextSize(nullptr);
    // Without this the engine would delete the instance when it goes, though its creator
    // owns it.
    QJSEngine::setObjectOwnership(_provided, QJSEngine::CppOwnership);
    return _provided;
}

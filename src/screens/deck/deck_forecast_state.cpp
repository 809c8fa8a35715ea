/*
 * Keeps a copy of the deck's forecast and one highlighted day, and makes the texts for both.
 * Changes of user, deck and clock go through `_following` to `_refresh`, which replaces the
 * numbers, the days and their start date together. The getters read only that copy, so counts and
 * day names belong to the same moment. The highlight is either -1 or a valid index into `_days`;
 * `highlight` and `_refresh` both see to that.
 */
#include "screens/deck/deck_forecast_state.h"

#include "deck/deck.h"
#include "screens/chart_cursor.h"
#include "screens/common_texts.h"
#include "screens/deck/deck_texts.h"
#include "state/property_snapshot.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// A new day is looked for this often.
constexpr int refreshMs = 60 * 1000;

// Fixed, so the day names are Dutch whatever the language of the system.
QLocale dutch()
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands);
}

} // namespace

DeckForecastState::DeckForecastState(QObject *parent)
    : ScreenState(parent)
{
    _clock.setInterval(refreshMs);
    // After midnight the days shift by one without any change in the deck; the clock brings that
    // in.
    connect(&_clock, &QTimer::timeout, this, [this] { _following.changed(); });
}

bool DeckForecastState::shown() const
{
    return _shown;
}

QString DeckForecastState::numbersText() const
{
    return _numbersText;
}

QList<int> DeckForecastState::days() const
{
    return _days;
}

QStringList DeckForecastState::dayLabels() const
{
    QStringList labels;
    // Counted from the date of the last refresh and not from the current one, so a label stays
    // with the count it was made for.
    for (int index = 0; index < _days.size(); ++index)
        labels.append(dutch().toString(_today.addDays(index), QStringLiteral("ddd")));
    return labels;
}

int DeckForecastState::highlighted() const
{
    return _highlighted;
}

QString DeckForecastState::highlightText() const
{
    if (_highlighted < 0)
        return {};
    // `at` needs a valid index; the check above and the rule on `_highlighted` give it one.
    const int count = _days.at(_highlighted);
    return tr("%1: %2 %3")
        .arg(_dayName(_highlighted))
        .arg(count)
        .arg(CommonTexts::questionWord(count));
}

QString DeckForecastState::spokenName() const
{
    if (_highlighted >= 0)
        return highlightText();
    // Without a highlight the whole is summed up: days of 3, 0 and 2 are spoken as 5 questions.
    const int total = std::accumulate(_days.cbegin(), _days.cend(), 0);
    return tr("Grafiek van je herhaling in de komende %1 dagen, %2 %3")
        .arg(_days.size())
        .arg(total)
        .arg(CommonTexts::questionWord(total));
}

QString DeckForecastState::spokenHint() const
{
    return tr("Met pijl links en rechts ga je langs de dagen");
}

bool DeckForecastState::moveHighlight(int key)
{
    const int count = int(_days.size());
    // No value means the key does nothing here: the highlight stays and the caller hears false.
    const std::optional<int> next = highlightAfterKey(key, _highlighted, count, 0);
    if (next)
        highlight(*next);
    return next.has_value();
}

void DeckForecastState::highlight(int index)
{
    const PropertySnapshot before(this);
    // Anything out of range becomes -1: with 14 days, 13 is the last that highlights and 14
    // clears.
    _highlighted = index >= 0 && index < _days.size() ? index : -1;
    before.announce();
}

bool DeckForecastState::onScreen() const
{
    return _following.onScreen();
}

void DeckForecastState::setOnScreen(bool onScreen)
{
    if (onScreen == _following.onScreen())
        return;
    _following.setOnScreen(onScreen);
    Q_EMIT onScreenChanged();
}

void DeckForecastState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, [this] { _following.changed(); });
    if (Deck *deck = scope()->deck())
        connect(deck, &Deck::changed, this, [this] { _following.changed(); });
    _clock.start();
    // Direct, so the chart is filled even before the view is on screen.
    _refresh();
}

void DeckForecastState::_refresh()
{
    const PropertySnapshot before(this);
    const Deck *deck = scope() ? scope()->deck() : nullptr;
    const QDateTime now = QDateTime::currentDateTime();
    const DeckNumbers numbers = deck ? deck->numbers() : DeckNumbers {};
    _shown = session() && !session()->isDemo() && numbers.cards > 0;
    // When not shown, text and days are emptied too, so nothing of an earlier user stays behind.
    _numbersText = _shown ? DeckTexts::numbers(numbers) : QString();
    _days = _shown ? deck->forecast(now) : QList<int> {};
    // From the same `now` as the forecast, so both fall on the same side of midnight.
    _today = now.date();
    // The days may have become fewer or none; a highlight left past the end would break
    // highlightText.
    if (_highlighted >= _days.size())
        _highlighted = -1;
    before.announce();
}

QString DeckForecastState::_dayName(int index) const
{
    if (index == 0)
        return tr("Vandaag");
    if (index == 1)
        return tr("Morgen");
    return dutch().toString(_today.addDays(index), QStringLiteral("dddd d MMMM"));
}

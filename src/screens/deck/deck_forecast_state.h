#pragma once

#include "screens/deck/on_screen_refresh.h"
#include "screens/screen_state.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimer>

// The study deck on the scores tab: the deck in numbers and what falls due on each of the next
// 14 days, today (with what is overdue) first, as bars; the bar highlighted by the keyboard, a
// pointer or a tap, which a screen reader hears and a tip shows. Nothing in the demo, nor
// without cards.
class DeckForecastState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Set by the view: whether it is on screen. Hidden, it follows the deck only once it shows.
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY forecastChanged)
    // "12 vragen in je herhaling, 3 beheerst"
    Q_PROPERTY(QString numbersText READ numbersText NOTIFY forecastChanged)
    // How many fall due each day, and the short name of each day under its bar.
    Q_PROPERTY(QList<int> days READ days NOTIFY forecastChanged)
    Q_PROPERTY(QStringList dayLabels READ dayLabels NOTIFY forecastChanged)
    // The highlighted bar, -1 for none, and its text ("" for none).
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightChanged)
    Q_PROPERTY(QString highlightText READ highlightText NOTIFY highlightChanged)
    // What a screen reader hears on the chart: the highlighted day, or what the chart holds.
    Q_PROPERTY(QString spokenName READ spokenName NOTIFY highlightChanged)
    Q_PROPERTY(QString spokenHint READ spokenHint CONSTANT)

public:
    explicit DeckForecastState(QObject *parent = nullptr);

    bool shown() const;
    QString numbersText() const;
    QList<int> days() const;
    QStringList dayLabels() const;
    int highlighted() const;
    QString highlightText() const;
    QString spokenName() const;
    QString spokenHint() const;

    // Left and Right step through the days, Home and End go to the first and the last; false
    // for any other key.
    Q_INVOKABLE bool moveHighlight(int key);
    // The bar under a pointer or a tap; -1 takes the highlight away.
    Q_INVOKABLE void highlight(int index);

    bool onScreen() const;
    void setOnScreen(bool onScreen);

Q_SIGNALS:
    void onScreenChanged();
    void forecastChanged();
    void highlightChanged();

protected:
    void attach(Session &session) override;

private:
    void _refresh();
    QString _dayName(int index) const;

    bool _shown = false;
    QString _numbersText;
    QList<int> _days;
    QDate _today;
    int _highlighted = -1;
    QTimer _clock;
    OnScreenRefresh _following { [this] { _refresh(); } };
};

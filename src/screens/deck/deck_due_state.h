#pragma once

#include "screens/confirmation_prompt.h"
#include "screens/deck/due_product_model.h"
#include "screens/deck/on_screen_refresh.h"
#include "screens/screen_state.h"

#include <QTimer>

#include <qcoro/qcorotask.h>

// The study deck on the products tab: a card per product with questions due, and "Herhaal
// nu", which fetches the due questions from the results that hold them and opens a round.
// Nothing in the demo. Follows the deck, the products and the clock (what falls due later).
class DeckDueState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Set by the view: whether it is on screen. Hidden, it follows the deck only once it shows.
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged)
    Q_PROPERTY(DueProductModel *products READ products CONSTANT)
    Q_PROPERTY(bool hasDue READ hasDue NOTIFY dueChanged)
    Q_PROPERTY(QString startLabel READ startLabel CONSTANT)
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    // Asks before a round takes the place of the open test kept.
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)

public:
    explicit DeckDueState(QObject *parent = nullptr);

    DueProductModel *products();
    bool hasDue() const;
    QString startLabel() const;
    bool starting() const;
    ConfirmationPrompt *prompt();

    // "Herhaal nu" on the card of that row; with an open test kept, asks first whether to throw
    // it away, as a new test from the setup does.
    Q_INVOKABLE void start(int row);

    bool onScreen() const;
    void setOnScreen(bool onScreen);

Q_SIGNALS:
    void onScreenChanged();
    void dueChanged();
    void startingChanged();

protected:
    void attach(Session &session) override;

private:
    void _refresh();
    QCoro::Task<> _startAfterOpenTest(DueProductModel::Row row);
    QCoro::Task<> _throwAwayAndStart(DueProductModel::Row row);
    QCoro::Task<> _start(DueProductModel::Row row);
    QCoro::Task<> _openRound(DueProductModel::Row row);
    void _setStarting(bool starting);

    DueProductModel _products;
    bool _starting = false;
    ConfirmationPrompt _prompt;
    QTimer _clock;
    OnScreenRefresh _following { [this] { _refresh(); } };
};

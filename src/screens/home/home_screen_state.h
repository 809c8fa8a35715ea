#pragma once

#include "screens/confirmation_prompt.h"
#include "screens/screen_state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

// The home screen: which tab shows, the scores tab's generation (a new one loads its results
// afresh), and the sign-out with its confirmation.
class HomeScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(bool scoresOpened READ scoresOpened NOTIFY tabChanged)
    // The scores tabs to show, each by its generation: none before the tab was first chosen,
    // then the newest one only. A view makes one tab per entry, so a new generation is a new
    // tab, which loads afresh.
    Q_PROPERTY(QList<int> scoresTabs READ scoresTabs NOTIFY tabChanged)
    // The sign-out's words differ for the demo.
    Q_PROPERTY(QString signOutLabel READ signOutLabel NOTIFY signOutLabelChanged)
    // Asks before signing out.
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)

public:
    enum Tab { ProductsTab = 0, ScoresTab = 1 };
    Q_ENUM(Tab)

    using ScreenState::ScreenState;

    int tab() const;
    bool scoresOpened() const;
    QList<int> scoresTabs() const;
    QString signOutLabel() const;
    ConfirmationPrompt *prompt();

    // Choosing "Scores" always brings a fresh scores tab, also when it is already shown.
    Q_INVOKABLE void chooseTab(int index);
    // Asks first (saying so when an open test would be lost); only yes signs out.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void tabChanged();
    void signOutLabelChanged();

protected:
    void attach(Session &session) override;

private:
    void _openScores();
    QCoro::Task<> _askToSignOut();
    // Forgets the open test of `openTestOf` (none when "") and signs out.
    QCoro::Task<> _signOut(QString openTestOf);
    Confirmation _signOutConfirmation(bool testOpen) const;
    bool _demo() const;

    int _tab = ProductsTab;
    bool _scoresOpened = false;
    int _scoresGeneration = 0;
    ConfirmationPrompt _prompt;
};

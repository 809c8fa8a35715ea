#pragma once

#include "screens/screen_state.h"

#include <QList>
#include <QString>

// The home screen: which tab shows, the scores tab's generation (a new one loads its results
// afresh), and the sign-out with its confirmation texts.
class HomeScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(bool scoresOpened READ scoresOpened NOTIFY tabChanged)
    Q_PROPERTY(int scoresVersion READ scoresVersion NOTIFY tabChanged)
    // One entry, the generation, once the scores tab was opened; none before.
    Q_PROPERTY(QList<int> scoresTabs READ scoresTabs NOTIFY tabChanged)
    // The sign-out texts differ for the demo.
    Q_PROPERTY(QString signOutLabel READ signOutLabel NOTIFY signOutTextsChanged)
    Q_PROPERTY(QString signOutTitle READ signOutTitle NOTIFY signOutTextsChanged)
    Q_PROPERTY(QString signOutText READ signOutText NOTIFY signOutTextsChanged)
    Q_PROPERTY(QString signOutConfirmText READ signOutConfirmText NOTIFY signOutTextsChanged)

public:
    enum Tab { ProductsTab = 0, ScoresTab = 1 };
    Q_ENUM(Tab)

    using ScreenState::ScreenState;

    int tab() const;
    bool scoresOpened() const;
    int scoresVersion() const;
    QList<int> scoresTabs() const;
    QString signOutLabel() const;
    QString signOutTitle() const;
    QString signOutText() const;
    QString signOutConfirmText() const;

    // Choosing "Scores" always brings a fresh scores tab, also when it is already shown.
    Q_INVOKABLE void chooseTab(int index);
    // The answer of the sign-out dialog; only yes signs out.
    Q_INVOKABLE void answerSignOut(bool yes);

Q_SIGNALS:
    void tabChanged();
    void signOutTextsChanged();

protected:
    void attach(Session &session) override;

private:
    void _openScores();
    bool _demo() const;

    int _tab = ProductsTab;
    bool _scoresOpened = false;
    int _scoresVersion = 0;
};

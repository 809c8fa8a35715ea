#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class ScreenState;
class SessionScope;

// Makes the state objects of the pages that the navigator opens with the functions the screens'
// openers make them with (newQuizState in quiz_opener.h, ...), then hands them the
// application's scope, for view tests that show such a page by itself. The records come as the
// QVariants that the other test helpers give.
class TestScreens : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The scope of the states made from now on; those made before are deleted.
    void setScope(SessionScope *scope);

    Q_INVOKABLE QObject *setup(const QVariant &product, bool openAsExam);
    Q_INVOKABLE QObject *quiz(const QVariant &test, const QString &productName);
    Q_INVOKABLE QObject *redo(const QVariant &questions, const QString &productName);
    // As a hand-in opens it, knowing how many went unanswered.
    Q_INVOKABLE QObject *result(const QVariant &detail, qint64 unanswered = 0);
    Q_INVOKABLE QObject *resultById(qint64 resultId);
    Q_INVOKABLE QObject *review(const QVariant &detail);

private:
    // Kept until the test file ends, so that no page outlives its state.
    QObject *_made(ScreenState *state);

    QPointer<SessionScope> _scope;
};

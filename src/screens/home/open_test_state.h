#pragma once

#include "screens/confirmation_prompt.h"
#include "screens/quiz/exam_clock.h"
#include "screens/screen_state.h"
#include "state/open_tests.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

struct HandInFlow;

// The card of the student's open test, kept from an earlier run of the program (or a quiz left
// by closing the window): what it is, how far it got, the time left of a timed exam, and
// taking it up again, handing it in or throwing it away. A timed exam whose time ran out
// while the program was closed is handed in as soon as it shows.
class OpenTestState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY keptChanged)
    Q_PROPERTY(QString title READ title NOTIFY keptChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY keptChanged)
    Q_PROPERTY(QString answeredText READ answeredText NOTIFY keptChanged)
    Q_PROPERTY(bool timed READ timed NOTIFY keptChanged)
    // "Verder" is offered, unless the test ended the program twice while it was shown; then
    // the card says why, and offers only handing it in or throwing it away.
    Q_PROPERTY(bool resumable READ resumable NOTIFY keptChanged)
    // "Inleveren" is offered for a test with answers that the service has not refused; never for
    // a round of the deck, which is scored here.
    Q_PROPERTY(bool handInOffered READ handInOffered NOTIFY keptChanged)
    // "Bekijk je antwoorden": a refused test whose questions carry their right answers is
    // reviewed as kept, scored here.
    Q_PROPERTY(bool reviewOffered READ reviewOffered NOTIFY keptChanged)
    Q_PROPERTY(QString reviewLabel READ reviewLabel CONSTANT)
    Q_PROPERTY(QString reviewName READ reviewName NOTIFY keptChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY keptChanged)
    // The buttons' accessible names: what each acts on.
    Q_PROPERTY(QString resumeName READ resumeName NOTIFY keptChanged)
    Q_PROPERTY(QString handInName READ handInName NOTIFY keptChanged)
    Q_PROPERTY(QString discardName READ discardName NOTIFY keptChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The time left of a timed exam, counting down while the card shows.
    Q_PROPERTY(ExamClock *clock READ clock CONSTANT)
    // Asks before the answers are thrown away.
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)

public:
    explicit OpenTestState(QObject *parent = nullptr);

    bool shown() const;
    QString title() const;
    QString productName() const;
    QString answeredText() const;
    bool timed() const;
    bool resumable() const;
    bool handInOffered() const;
    bool reviewOffered() const;
    QString reviewName() const;
    QString notice() const;
    QString resumeName() const;
    QString handInName() const;
    QString discardName() const;
    QString reviewLabel() const;
    bool busy() const;
    ExamClock *clock();
    ConfirmationPrompt *prompt();

    // "Verder": the quiz at the kept question, with its answers and verdicts.
    Q_INVOKABLE void resume();
    // "Inleveren": asks as the quiz does, then hands in what is there as its hand-in does; a
    // mock exam that can be taken up is taken up at its overview before the hand-in instead.
    Q_INVOKABLE void handIn();
    // "Bekijk je antwoorden": the review of the kept answers.
    Q_INVOKABLE void review();
    // "Weggooien": asks, then forgets the test.
    Q_INVOKABLE void discard();

Q_SIGNALS:
    void keptChanged();
    void busyChanged();

protected:
    void attach(Session &session) override;

private:
    void _reload();
    QCoro::Task<> _load();
    void _show(std::optional<KeptTest> kept);
    int _answeredCount() const;
    bool _refused() const;
    void _handIn();
    QCoro::Task<> _resume(KeptTest kept, bool atHandIn);
    HandInFlow _handInFlow(QString owner);
    void _setBusy(bool busy);
    QString _named(const QString &action) const;

    std::optional<KeptTest> _kept;
    bool _busy = false;
    // Counts the loads started; only the last one may change what shows.
    int _loads = 0;
    ExamClock _clock;
    ConfirmationPrompt _prompt;
};

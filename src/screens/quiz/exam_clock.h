#pragma once

#include "screens/quiz/elapsed_clock.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The time left of a timed exam. Counts down once a second on an ElapsedClock, so that neither
// a late timer nor a change of the wall clock moves it, and says once that the time is up,
// after which it stays at zero and ticks change nothing.
class ExamClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The clock comes with QuizScreenState.")
    // Whole seconds left, and what the chip shows and says of them.
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString text READ text NOTIFY remainingChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY remainingChanged)

public:
    explicit ExamClock(QObject *parent = nullptr);
    ~ExamClock() override;

    // For tests: the clock the time runs on. Before start().
    void setClock(std::unique_ptr<ElapsedClock> clock);

    // Counts down `limitSeconds`, of which `alreadyRun` milliseconds went by earlier (a run
    // taken up again).
    void start(qint64 limitSeconds, qint64 alreadyRun = 0);
    // Stops counting where it is; time-up is then never said.
    void stop();
    bool counting() const;
    bool isUp() const;
    // Milliseconds the run has had so far, the earlier part included.
    qint64 elapsed() const;
    // The reading of the clock it runs on, counting or not.
    qint64 now() const;

    int remaining() const;
    QString text() const;
    QString accessibleName() const;

    // One step; the timer calls it every second.
    void tick();

Q_SIGNALS:
    void remainingChanged();
    // Once, when no whole second is left.
    void timeUp();

private:
    void _setRemaining(int seconds);

    std::unique_ptr<ElapsedClock> _clock;
    QTimer _timer;
    int _limit = 0;
    // The clock's reading at which the run would have opened, had it run without a break.
    qint64 _openedAt = 0;
    int _remaining = 0;
    bool _counting = false;
    bool _up = false;
};

#pragma once

#include <QObject>
#include <QString>

// Where a screen's load is: under way, done, or failed with the message the student reads. Every
// screen that loads shows it the same way: a busy circle while loading, the error with a retry
// when failed, its content when ready.
struct LoadState
{
    Q_GADGET
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool ready READ ready)
    Q_PROPERTY(bool failed READ failed)
    // "" unless failed.
    Q_PROPERTY(QString error MEMBER error)

public:
    enum class Phase { Loading, Ready, Failed };
    Q_ENUM(Phase)

    static LoadState done() { return { Phase::Ready, {} }; }
    static LoadState failedWith(const QString &message) { return { Phase::Failed, message }; }

    bool loading() const { return phase == Phase::Loading; }
    bool ready() const { return phase == Phase::Ready; }
    bool failed() const { return phase == Phase::Failed; }

    bool operator==(const LoadState &) const = default;

    Phase phase = Phase::Loading;
    QString error;
};

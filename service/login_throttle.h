#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

// Counts failed sign-ins per e-mail address: after ten within a minute the address is refused
// until the oldest of them is a minute old.
class LoginThrottle
{
public:
    bool blocked(const QString &email);
    void recordFailure(const QString &email);

private:
    using Clock = std::chrono::steady_clock;

    void _forgetOld(Clock::time_point now);

    QHash<QString, QList<Clock::time_point>> _failures;
};

#pragma once

#include <QObject>

#include <optional>

// The outcome of one re-authentication, awaited by every request that met the refusal while it
// ran. Waiters hold it by shared pointer, so it cannot die while they await its signal.
class ReauthFlight : public QObject
{
    Q_OBJECT

public:
    const std::optional<bool> &result() const;
    void finish(bool succeeded);

Q_SIGNALS:
    void resultChanged();

private:
    std::optional<bool> _result;
};

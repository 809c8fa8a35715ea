#pragma once

#include <QList>
#include <QString>

#include <optional>

// The faults that the options ask for, by request path. A "*" in a pattern stands for one
// whole path segment, so "/api/tests/*/submit" covers every hand-in.
class FaultPlan
{
public:
    enum class Kind { Fail, Drop, Hang };

    struct Fault
    {
        Kind kind = Kind::Fail;
        int status = 0;
    };

    void add(const QString &pattern, Fault fault);
    // Each fault stands for the first `times` requests of its path only.
    void limitTo(int times);
    // The fault for a request of `path`, which it counts.
    std::optional<Fault> match(const QString &path);

private:
    struct Entry
    {
        QStringList segments;
        Fault fault;
        // Requests it still stands for; without a limit, every one.
        std::optional<int> left;
    };

    QList<Entry> _entries;
};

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
    std::optional<Fault> match(const QString &path) const;

private:
    struct Entry
    {
        QStringList segments;
        Fault fault;
    };

    QList<Entry> _entries;
};

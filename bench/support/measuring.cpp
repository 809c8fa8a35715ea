/*
 * Works out the benchmarks' figures: a median from a sorted copy, and peak memory from Linux's
 * /proc.
 */
#include "measuring.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value; five values give index 2.
    return values[values.size() / 2];
}

qint64 peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    // Without a match this gives 0.
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

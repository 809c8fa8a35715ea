#include "format/duration_format.h"

QString formatDuration(qint64 seconds)
{
    // Formatting the magnitude keeps a negative value readable ("-1:05", not "-1:55");
    // unsigned, so that the smallest qint64 has a magnitude too.
    const quint64 magnitude = seconds < 0 ? 0 - quint64(seconds) : quint64(seconds);
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

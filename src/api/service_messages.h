#pragma once

#include <QCoreApplication>
#include <QString>

// The one table of the texts the student reads for a failure of the service layer, by its
// machine code: the service's own codes and the client's (`network`, `server_error`, …).
class ServiceMessages
{
    Q_DECLARE_TR_FUNCTIONS(ServiceMessages)

public:
    // The Dutch text for `code`; `fallback` (the service's own message) when the table has none.
    static QString text(const QString &code, const QString &fallback = {});
};

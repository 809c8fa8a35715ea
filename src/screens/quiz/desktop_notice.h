#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Desktop notifications through the freedesktop notification service on the session bus:
// shown with a default action, so that clicking one tells `activated`; closed again on
// closeAll(). Without the service it does nothing.
class DesktopNotice : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotice(QObject *parent = nullptr);

    void show(const QString &summary, const QString &body);
    // Closes every notification it showed that is still open.
    void closeAll();

Q_SIGNALS:
    // The student clicked one of its notifications.
    void activated();

private Q_SLOTS:
    void _actionInvoked(uint id, const QString &action);
    void _closed(uint id, uint reason);

private:
    QList<uint> _shown;
};

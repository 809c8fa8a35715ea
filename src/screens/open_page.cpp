#include "screens/open_page.h"

OpenPage::OpenPage(QObject *page, QObject *parent)
    : QObject(parent)
{
    connect(page, &QObject::destroyed, this, [this] {
        _closed = true;
        Q_EMIT closed();
    });
}

bool OpenPage::isClosed() const
{
    return _closed;
}

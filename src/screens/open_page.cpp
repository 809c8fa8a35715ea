/*
 * Turns the destruction of a page, or a direct call to close(), into one closed signal.
 */
#include "screens/open_page.h"

OpenPage::OpenPage(QObject *page, QObject *parent)
    : QObject(parent)
{
    connect(page, &QObject::destroyed, this, &OpenPage::close);
}

bool OpenPage::isClosed() const
{
    return _closed;
}

void OpenPage::close()
{
    if (_closed)
        return;
    // Set before the signal, so a slot already sees isClosed() as true and a nested close() does
    // nothing.
    _closed = true;
    Q_EMIT closed();
}

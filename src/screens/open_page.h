#pragma once

#include <QObject>

// A page that the navigator opened: says once, and only once, that it has left the stack, so
// that exactly one waiting opener resumes for it.
class OpenPage : public QObject
{
    Q_OBJECT

public:
    OpenPage(QObject *page, QObject *parent);

    bool isClosed() const;
    // Says it is closed, once; the navigator calls it for pages still open when it goes.
    void close();

Q_SIGNALS:
    void closed();

private:
    bool _closed = false;
};

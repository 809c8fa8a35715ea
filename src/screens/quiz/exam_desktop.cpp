/*
 * Ties the hold against sleeping and the notifications to the course of one exam. begin() takes
 * the hold, tell() notifies only if the window is inactive at that moment, and end() gives both
 * back. A click raises the windows before activated() goes out.
 */
#include "screens/quiz/exam_desktop.h"

#include <QGuiApplication>
#include <QWindow>

ExamDesktop::ExamDesktop(QObject *parent)
    : QObject(parent)
    , _windowActive([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; })
{
    connect(&_notice, &DesktopNotice::activated, this, [this] {
        _raiseWindows();
        Q_EMIT activated();
    });
}

void ExamDesktop::setWindowActive(std::function<bool()> windowActive)
{
    _windowActive = std::move(windowActive);
}

void ExamDesktop::begin()
{
    _inhibit.hold(tr("Proefexamen bezig"));
}

void ExamDesktop::tell(const QString &text, const QString &title)
{
    if (!_windowActive())
        _notice.show(text, title);
}

void ExamDesktop::end()
{
    // Only the first end() acts, so a second one does not close a notification told after the end.
    if (std::exchange(_over, true))
        return;
    _inhibit.release();
    _notice.closeAll();
}

void ExamDesktop::_raiseWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        window->raise();
        window->requestActivate();
    }
}

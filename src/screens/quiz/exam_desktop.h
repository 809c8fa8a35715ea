#pragma once

#include "screens/quiz/desktop_notice.h"
#include "screens/quiz/idle_inhibit.h"

#include <QObject>
#include <QString>

#include <functional>

// What a timed exam asks of the desktop while it runs: that the machine stays awake from its
// start to its end (IdleInhibit, "Proefexamen bezig"), and that what its clock says reaches the
// student as a desktop notification while the program's window is not active (DesktopNotice);
// clicking one brings the window up.
class ExamDesktop : public QObject
{
    Q_OBJECT

public:
    explicit ExamDesktop(QObject *parent = nullptr);

    // For tests: whether the program's window is active now; the application's state unless set.
    void setWindowActive(std::function<bool()> windowActive);

    // The timed exam runs.
    void begin();
    // Shown as a notification, unless the window is active.
    void tell(const QString &text, const QString &title);
    // The exam is over: the machine may sleep, and what was told of it goes. A notification
    // told after the end stays.
    void end();

Q_SIGNALS:
    // A notification was clicked; the window has been asked to come up.
    void activated();

private:
    void _raiseWindows();

    IdleInhibit _inhibit;
    DesktopNotice _notice;
    std::function<bool()> _windowActive;
    bool _over = false;
};

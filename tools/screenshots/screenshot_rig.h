#pragma once

#include "app/veltora_app.h"
#include "support/service_process.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QQuickItem;
class QQuickWindow;

// The whole application on the stand-in service, in a real window, for a tool that saves its
// pages as PNGs for a person to look at. Pictures go below the folder named on the command
// line (the current folder without one); a name may hold a subfolder ("quiz/exam").
class ScreenshotRig
{
public:
    ScreenshotRig(int &argc, char **argv, const char *toolName);

    // Opens the window; false when it did not load.
    bool start();
    // Opens the window with the sample student signed in; false unless the home screen shows.
    bool startSignedIn();
    VeltoraApp &app() { return _app; }
    QQuickWindow *window() const;
    const QString &origin() const { return _service.origin(); }

    // The visible item named so, waited for up to ten seconds; null without it.
    QQuickItem *await(const QString &name) const;
    // Signs the sample student in through the login form, or fails where it shows no home.
    bool signInThroughForm(const QString &email) const;

    // Saves the window at `width` (and `height`), once whatever is under way (images,
    // animations) has settled.
    void shoot(const QString &name, int width, int height = 900) const;
    // At every width: resizes, runs `prepare` there, then saves "NAME-WIDTH.png".
    void shootAtEveryWidth(const QString &name, const std::function<void()> &prepare = {}) const;

    // Says which step went wrong; the exit code of the tool.
    int fail(const char *step) const;

private:
    QGuiApplication _application;
    const char *_toolName;
    QString _folder;
    ServiceProcess _service;
    QTemporaryDir _journal; // open tests are kept, as in the program
    VeltoraApp _app;
};

#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class QSignalSpy;

// Records which change signals of an object's properties fire, by signal name, so a test can
// hold a change to exactly the signals it should cause.
class SignalRecorder
{
public:
    explicit SignalRecorder(QObject *object);
    ~SignalRecorder();

    // The names of the notify signals that fired since the last call.
    QSet<QString> take();

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> _spies;
};

/*
 * Puts one spy on each distinct notify signal of an object's properties and reports which fired
 * between calls to take().
 */
#include "signal_recorder.h"

#include <QMetaProperty>
#include <QSignalSpy>

SignalRecorder::SignalRecorder(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    QSet<int> watched;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaMethod signal = meta->property(i).notifySignal();
        // Several properties can share one notify signal; tracking method indexes avoids a second
        // spy for it.
        if (!signal.isValid() || watched.contains(signal.methodIndex()))
            continue;
        watched.insert(signal.methodIndex());
        _spies.emplace_back(
            QString::fromLatin1(signal.name()), std::make_unique<QSignalSpy>(object, signal));
    }
}

SignalRecorder::~SignalRecorder() = default;

QSet<QString> SignalRecorder::take()
{
    QSet<QString> fired;
    for (auto &[name, spy] : _spies) {
        if (!spy->isEmpty())
            fired.insert(name);
        // Clearing makes the next call start afresh; repeated emissions still yield one name.
        spy->clear();
    }
    return fired;
}

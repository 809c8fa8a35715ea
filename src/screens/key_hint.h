#pragma once

#include <QObject>
#include <QString>

// Whether the quiz still shows its line on the keys: until the student has once answered or
// moved by a key. Kept across starts in a small settings file when given one (nothing secret).
class KeyHint : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // $XDG_CONFIG_HOME/veltora/key-hint.ini
    static QString defaultFilePath();

    // Takes up what `filePath` holds, and keeps there that a key was used.
    void keepIn(const QString &filePath);
    bool shown() const { return !_keyUsed; }
    void noteKeyUsed();

Q_SIGNALS:
    void shownChanged();

private:
    bool _keyUsed = false;
    QString _filePath;
};

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The student's text size, one of a few steps from 100 to 200 %, which the kit's text styles
// and the sizes that hold text scale by. Kept across starts in a small settings file; without a
// kept choice it starts from the desktop's own text scale.
class TextSize : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int percent READ percent NOTIFY percentChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY percentChanged)

public:
    // Without a default constructor, so that the engine takes the provided instance (create).
    explicit TextSize(QObject *parent);

    static const QList<int> &steps();
    // The largest step not above the desktop's text scale: its font DPI against 96.
    static int stepForDpi(qreal fontDpi);
    // $XDG_CONFIG_HOME/veltora/text-size.ini
    static QString defaultFilePath();

    int percent() const { return _percent; }
    qreal scale() const { return _percent / 100.0; }
    // Takes up the size kept in `filePath`, or the desktop's when none is kept there, and keeps
    // every later choice there.
    void keepIn(const QString &filePath, qreal desktopFontDpi);

    Q_INVOKABLE void larger();
    Q_INVOKABLE void smaller();
    Q_INVOKABLE void reset();
    void setPercent(int percent);

    // Makes size the instance that the next QML engine receives; its creator keeps ownership.
    // Without one provided, an engine gets a size of its own at 100 %, kept nowhere.
    static void provide(TextSize *size);
    static TextSize *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    void percentChanged();

private:
    void _choose(int percent);

    int _percent = 100;
    QString _filePath;
    static inline QPointer<TextSize> _provided;
};

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Draws ScoreRing's ring: the full grey track and, over it, an arc in `color` that starts at
// twelve o'clock and runs clockwise through `progress` (0..1) of the circle. Repaints only
// when progress or colour change.
class RingPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RingPainter(QQuickItem *parent = nullptr);

    qreal progress() const;
    void setProgress(qreal progress);
    QColor color() const;
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void progressChanged();
    void colorChanged();

private:
    qreal _progress = 0;
    QColor _color;
};

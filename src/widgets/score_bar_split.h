#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How ScoreBar divides its width: a green part for the right answers and a remainder, each
// with a weight out of about 1000 (0 when the part is not drawn).
class ScoreBarSplit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE int greenWeight(int correct, int total) const;
    Q_INVOKABLE int remainderWeight(int correct, int total) const;
    // The green part's share of the bar's width, 0..1.
    Q_INVOKABLE double greenShare(int correct, int total) const;
    // Light error red for wrong answers; the empty-track grey when there were no questions.
    Q_INVOKABLE QColor remainderColor(int total) const;
};

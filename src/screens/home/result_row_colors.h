#pragma once

#include <QColor>
#include <QObject>

// The colours of a result in the scores list, from the theme's palette: its score box green
// when passed and red when not, its badge amber for an exam and red for an exercise.
struct ResultRowColors
{
    Q_GADGET
    Q_PROPERTY(QColor score MEMBER score CONSTANT)
    Q_PROPERTY(QColor scoreFill MEMBER scoreFill CONSTANT)
    Q_PROPERTY(QColor badge MEMBER badge CONSTANT)
    Q_PROPERTY(QColor badgeFill MEMBER badgeFill CONSTANT)

public:
    QColor score;
    QColor scoreFill;
    QColor badge;
    QColor badgeFill;

    bool operator==(const ResultRowColors &) const = default;
};

ResultRowColors resultRowColors(bool passed, bool isExam);

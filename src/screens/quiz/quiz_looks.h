#pragma once

#include "screens/quiz/quiz_run.h"

#include <QColor>
#include <QObject>
#include <QString>

// The colours of answer options and grid cells in each look, from the theme's palette.

struct OptionColors
{
    Q_GADGET
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor circle MEMBER circle CONSTANT)
    Q_PROPERTY(QColor label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(qreal opacity MEMBER opacity CONSTANT)

public:
    QColor line;
    QColor fill;
    // The circle around the option's label, and the label on it.
    QColor circle;
    QColor label;
    // The icon after the text: "check", "close" or none.
    QString icon;
    qreal opacity = 1;
};

struct CellColors
{
    Q_GADGET
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor number MEMBER number CONSTANT)

public:
    QColor line;
    QColor fill;
    QColor number;
};

OptionColors optionColors(QuizRun::OptionLook look);
CellColors cellColors(QuizRun::CellLook look);
// The swatch that stands for a cell look in the legend: a judged cell by its outline, which
// tells right from wrong more clearly than the pale fill.
QColor legendSwatch(QuizRun::CellLook look);

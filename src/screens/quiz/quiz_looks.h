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
    // The mark after the text, so that colour is not the only signal: "check", "close", "dot"
    // (chosen in an exam) or none.
    QString icon;
    qreal opacity = 1;
};

struct CellColors
{
    Q_GADGET
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor number MEMBER number CONSTANT)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QColor markColor MEMBER markColor CONSTANT)

public:
    QColor line;
    QColor fill;
    QColor number;
    // The current cell is outlined, thicker and darker than the others' lines.
    qreal lineWidth = 1.5;
    // What tells the look besides its colour: "check", "close", "dot" or none; drawn in
    // `markColor` on a badge of the surface's colour at the cell's corner.
    QString mark;
    QColor markColor;

    // Also what tells a QVariant holding them (the legend) unchanged.
    bool operator==(const CellColors &) const = default;
};

OptionColors optionColors(QuizRun::OptionLook look);
CellColors cellColors(QuizRun::CellLook look);

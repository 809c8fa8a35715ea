#pragma once

#include "screens/review/answer_row_model.h"

#include <QColor>
#include <QObject>
#include <QString>

// The colours of a reviewed answer by its mark, from the theme's palette: green with a check
// for the correct one, red with a cross for a wrong choice, plain otherwise.
struct AnswerColors
{
    Q_GADGET
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor label MEMBER label CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

public:
    QColor line;
    QColor fill;
    // The letter before the answer, and the answer's text.
    QColor label;
    QColor text;
    // The icon after the text: "check", "close" or none.
    QString icon;

    bool operator==(const AnswerColors &) const = default;
};

AnswerColors answerColors(AnswerRowModel::Mark mark);

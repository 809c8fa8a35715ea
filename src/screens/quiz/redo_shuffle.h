#pragma once

#include "api/practice_records.h"

#include <QList>

class QRandomGenerator;

// A redo in an order of its own: the questions and each question's options drawn anew by
// `random`, so that the student answers what a question says and not where its answer stood.
// An order that came out as before is turned by one. Ids stay with their options, so verdicts
// still map; the letters A, B, C… stay positions.
QList<Question> shuffledForRedo(QList<Question> questions, QRandomGenerator &random);

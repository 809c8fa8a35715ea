/*
 * Reorders a redo's questions, and the answers within each, on its own copy of the list.
 */
#include "screens/quiz/redo_shuffle.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

template <typename T> void shuffle(QList<T> &items, QRandomGenerator &random)
{
    if (items.size() < 2)
        return;
    const QList<T> before = items;
    std::shuffle(items.begin(), items.end(), random);
    // [A, B] drawn unchanged becomes [B, A]; a list of equal items still looks the same.
    if (items == before)
        std::rotate(items.begin(), items.begin() + 1, items.end());
}

} // namespace

QList<Question> shuffledForRedo(QList<Question> questions, QRandomGenerator &random)
{
    shuffle(questions, random);
    for (Question &question : questions)
        shuffle(question.answers, random);
    return questions;
}

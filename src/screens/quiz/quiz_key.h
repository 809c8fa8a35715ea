#pragma once

#include <optional>

// What a key does on the quiz page, as the key table says: arrows and Page Up/Down move, Home
// and End go to the first and the last question, Enter moves on or hands in on the last
// question, Escape asks to leave, A-J and 1-9 choose an answer, M marks the question for later
// (beyond the answer letters).
struct QuizKey
{
    enum class Action { Previous, Next, First, Last, NextOrFinish, Leave, Choose, Mark };

    Action action;
    // For Choose: the answer's position on the question, from 0.
    int answerPosition = 0;

    // Of a Qt::Key value; none for a key the quiz leaves alone.
    static std::optional<QuizKey> of(int key);
};

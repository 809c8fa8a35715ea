#pragma once

#include <functional>

class ConfirmationPrompt;

// Asks before a hand-in, the same for the quiz and the card of a kept test: with questions
// left unanswered, "Wacht!" with their count, handing in on yes; with every one answered, it
// hands in at once. A confirmation of its own for a kind of test goes here.
void checkBeforeHandIn(ConfirmationPrompt &prompt, int unanswered, std::function<void()> handIn);

#include "screens/deck/deck_round_opener.h"

#include "screens/deck/deck_round.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_screen_state.h"

QuizScreenState *newDeckRoundState(Deck &deck, const RoundStart &round)
{
    auto *quiz = new QuizScreenState;
    auto *taking = new DeckRound(*quiz, deck, round.productId, round.avgSecondsPerQuestion);
    quiz->setRound(
        round.questions, [taking](int right, int total) { return taking->ending(right, total); });
    quiz->setProductName(round.productName);
    return quiz;
}

QCoro::Task<> openDeckRound(Navigator &navigator, Deck &deck, const RoundStart &round)
{
    return navigator.open(Screen::Quiz, newDeckRoundState(deck, round));
}

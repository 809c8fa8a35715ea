#pragma once

#include "screens/quiz/question_grid_model.h"
#include "screens/screen_state.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

class QuizScreenState;

// The page before a mock exam is handed in: how many questions are answered, not answered and
// marked, the grid with each question's state, the time left, and the way back to the
// questions or on to the hand-in. A cell opens its question; the time running out hands in at
// once and closes the page.
class ExamOverviewState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Of the exam it shows, set once by its opener (setQuiz).
    Q_PROPERTY(QuestionGridModel *grid READ grid NOTIFY quizChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY quizChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY quizChanged)
    Q_PROPERTY(int unansweredCount READ unansweredCount NOTIFY quizChanged)
    Q_PROPERTY(int markedCount READ markedCount NOTIFY quizChanged)
    // What is still open, in the words of the question before a hand-in.
    Q_PROPERTY(QString openText READ openText NOTIFY quizChanged)
    Q_PROPERTY(bool timed READ timed NOTIFY quizChanged)
    // What a screen reader says as the page appears: "Overzicht: 20 van 25 beantwoord, 3
    // gemarkeerd, nog 12 minuten", its time as it was then (said once, not each minute).
    Q_PROPERTY(QString arrivalSpoken READ arrivalSpoken NOTIFY quizChanged)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftChanged)
    Q_PROPERTY(QString timeLeftName READ timeLeftName NOTIFY timeLeftChanged)
    // The Tones::Tone of the time left.
    Q_PROPERTY(int timeTone READ timeTone NOTIFY timeToneChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using ScreenState::ScreenState;

    QuizScreenState *quiz() const;
    void setQuiz(QuizScreenState *quiz);

    QuestionGridModel *grid() const;
    QVariantList legend() const;
    int answeredCount() const;
    int unansweredCount() const;
    int markedCount() const;
    QString openText() const;
    bool timed() const;
    QString arrivalSpoken() const;
    QString timeLeftText() const;
    QString timeLeftName() const;
    int timeTone() const;
    bool busy() const;

    // Back to the questions, on the one at `position`.
    Q_INVOKABLE void open(int position);
    Q_INVOKABLE void backToQuestions();
    Q_INVOKABLE void handIn();
    // The window is being closed: as the exam's quiz would answer; when it asks first, the page
    // goes, so that its question shows.
    Q_INVOKABLE bool confirmWindowClose();

Q_SIGNALS:
    void quizChanged();
    void timeLeftChanged();
    void timeToneChanged();
    void busyChanged();

private:
    void _close();

    QPointer<QuizScreenState> _quiz;
    // The whole minutes left, rounded up, as the page appeared.
    int _minutesLeftOnArrival = 0;
    bool _closed = false;
};

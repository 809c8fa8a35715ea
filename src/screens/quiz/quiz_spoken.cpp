/*
 * Turns the current question of a run into Dutch sentences to be read aloud, without changing the
 * run. Each function returns an empty string for a run without questions before it reaches
 * current(), which indexes the question list. A verdict is spoken only once it is revealed, a
 * choice only in a run that shows no verdicts.
 */
#include "screens/quiz/quiz_spoken.h"

#include "screens/quiz/quiz_run.h"
#include "widgets/rich_text_guard.h"

#include <QStringList>

namespace {

// A text as the end of a spoken sentence: its plain form, a full stop added when it has none.
QString sentence(const QString &html)
{
    QString text = RichTextGuard::readable(html);
    // Any closing punctuation counts, not just a full stop: "zeven" becomes "zeven.", while
    // "zeven?" and "(7)" stay as they are.
    if (!text.isEmpty() && !text.back().isPunct())
        text += u'.';
    return text;
}

} // namespace

QString QuizSpoken::question(const QuizRun &run)
{
    if (!run.count())
        return {};
    return tr("Vraag %1 van %2.").arg(run.index() + 1).arg(run.count()) + u' '
        + RichTextGuard::readable(run.current().text);
}

QString QuizSpoken::verdict(const QuizRun &run)
{
    if (!run.count() || !run.revealed())
        return {};
    const Question &question = run.current();
    QStringList said;
    if (run.isCorrect(run.index())) {
        said.append(tr("Goed."));
    } else {
        said.append(tr("Fout."));
        // The position gives the letter, so the second option is B; if no answer has the correct
        // id, only "Fout." and any feedback are spoken.
        for (int position = 0; position < question.answers.size(); ++position) {
            const Answer &answer = question.answers.at(position);
            if (answer.answerId == question.correctId())
                said.append(tr("Het goede antwoord is %1: %2")
                                .arg(QuizRun::label(position), sentence(answer.text)));
        }
    }
    const QString feedback = question.feedback.value_or(QString());
    if (!feedback.trimmed().isEmpty())
        said.append(sentence(feedback));
    return said.join(u' ');
}

QString QuizSpoken::choice(const QuizRun &run)
{
    if (!run.count() || run.showsVerdicts())
        return {};
    const std::optional<qint64> chosen = run.chosen(run.index());
    const QList<Answer> &answers = run.current().answers;
    for (int position = 0; position < answers.size(); ++position) {
        if (chosen && answers.at(position).answerId == *chosen)
            return tr("%1 gekozen: %2")
                .arg(QuizRun::label(position), sentence(answers.at(position).text));
    }
    return {};
}

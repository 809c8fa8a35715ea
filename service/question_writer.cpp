/*
 * Turns catalog questions into the JSON a client gets, with the view deciding how much of the
 * solution goes along. The cipher is built once from the token's jti and encrypts question texts,
 * answer texts and feedback; ids, names and image URLs stay readable.
 */
#include "question_writer.h"

QuestionWriter::QuestionWriter(const Catalog &catalog, const CatalogJson &json, const QString &jti)
    : _catalog(catalog)
    , _json(json)
    , _cipher(jti)
{
}

// Keeps the order of the ids. A question without an entry in the given answers is treated as
// unanswered, so callers with another view than Review can leave that argument out.
QJsonArray QuestionWriter::write(const QList<qint64> &questionIds, QuestionView view,
    const QHash<qint64, std::optional<qint64>> &given) const
{
    QJsonArray questions;
    for (const qint64 questionId : questionIds)
        questions.append(_question(_catalog.question(questionId), view, given.value(questionId)));
    return questions;
}

QJsonObject QuestionWriter::_question(
    const CatalogQuestion &question, QuestionView view, std::optional<qint64> given) const
{
    QJsonObject object { { "questionId", question.questionId }, { "subjectId", question.subjectId },
        { "text", _cipher.encrypt(question.text) }, { "imageUrl", _json.imageUrl(question.image) },
        { "mainSubjectName", question.mainSubjectName }, { "subjectName", question.subjectName },
        { "answers", _answers(question, view) } };
    // An explanation would give the answer away during an exam.
    if (view != QuestionView::Exam)
        object.insert("feedback", _cipher.encrypt(question.feedback));
    // An unanswered question keeps the key with an explicit null.
    if (view == QuestionView::Review)
        object.insert("givenAnswerId", given ? QJsonValue(*given) : QJsonValue());
    // Redo names the solution here but does not mark the answers; Exercise does the reverse, and
    // Review does both.
    if (view == QuestionView::Review || view == QuestionView::Redo)
        object.insert("correctAnswerId", question.correctAnswerId());
    return object;
}

QJsonArray QuestionWriter::_answers(const CatalogQuestion &question, QuestionView view) const
{
    QJsonArray answers;
    for (const CatalogAnswer &answer : question.answers) {
        QJsonObject object { { "answerId", answer.answerId },
            { "text", _cipher.encrypt(answer.text) } };
        // For Exam and Redo the key is left out altogether, since even a false would tell
        // something about the solution.
        if (view == QuestionView::Exercise || view == QuestionView::Review)
            object.insert("isCorrect", answer.correct);
        answers.append(object);
    }
    return answers;
}

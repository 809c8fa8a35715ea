/*
 * Keeps the reviewed questions as rows, each with its own model of answers. setQuestions()
 * replaces everything at once and counts the wrong and unanswered ones along the way. The counts,
 * the roles and the labels all rest on verdictOf(), which in turn asks isRight(), so they can't
 * disagree.
 */
#include "screens/review/review_question_model.h"
#include "screens/common_texts.h"

#include "screens/review/answer_row_model.h"

namespace {

ReviewQuestionModel::Verdict verdictOf(const Question &question)
{
    // Asked first, because isRight() is also false without an answer and an open question would
    // then count as wrong.
    if (!question.givenAnswerId)
        return ReviewQuestionModel::Unanswered;
    return ReviewQuestionModel::isRight(question) ? ReviewQuestionModel::Right
                                                  : ReviewQuestionModel::Wrong;
}

QString verdictLabel(ReviewQuestionModel::Verdict verdict)
{
    switch (verdict) {
    case ReviewQuestionModel::Right:
        return CommonTexts::right();
    case ReviewQuestionModel::Wrong:
        return CommonTexts::wrong();
    case ReviewQuestionModel::Unanswered:
        break;
    }
    return CommonTexts::unanswered();
}

QString explanationOf(const Question &question)
{
    const QString feedback = question.feedback.value_or(QString());
    // Feedback of nothing but spaces counts as none; other feedback is passed on untrimmed.
    return feedback.trimmed().isEmpty() ? QString() : feedback;
}

} // namespace

int ReviewQuestionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant ReviewQuestionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    const Question &question = row.question;
    switch (role) {
    case NumberRole:
        // Taken from the row in this model, not in a filtered view, so the third question stays
        // number 3 whatever the filter hides.
        return index.row() + 1;
    case RightRole:
        return isRight(question);
    case VerdictRole:
        return verdictOf(question);
    case VerdictLabelRole:
        return verdictLabel(verdictOf(question));
    case TextRole:
    case Qt::DisplayRole:
        return question.text;
    case MainSubjectRole:
        return question.mainSubjectName.value_or(QString());
    case SubjectRole:
        return question.subjectName.value_or(QString());
    case ImageUrlRole:
        return question.imageUrl.value_or(QString());
    case FeedbackRole:
        return explanationOf(question);
    case AnswersRole:
        return QVariant::fromValue(row.answers);
    default:
        return {};
    }
}

QHash<int, QByteArray> ReviewQuestionModel::roleNames() const
{
    return {
        { NumberRole, "number" },
        { RightRole, "right" },
        { VerdictRole, "verdict" },
        { VerdictLabelRole, "verdictLabel" },
        { TextRole, "questionText" },
        { MainSubjectRole, "mainSubject" },
        { SubjectRole, "subject" },
        { ImageUrlRole, "imageUrl" },
        { FeedbackRole, "feedback" },
        { AnswersRole, "answers" },
    };
}

// Rows and counts change together inside one reset. For ten questions with six right and one open,
// it ends with three wrong and one unanswered.
void ReviewQuestionModel::setQuestions(const QList<Question> &questions)
{
    beginResetModel();
    // The answer models are children of this model and would otherwise stay until it is destroyed.
    // A pointer got earlier through AnswersRole is not valid after this.
    for (const Row &row : std::as_const(_rows))
        delete row.answers;
    _rows.clear();
    // The loop below adds to both counts, so without this a second call would count on from the
    // first.
    _wrongCount = 0;
    _unansweredCount = 0;
    for (const Question &question : questions) {
        _rows.append({ question, new AnswerRowModel(question, this) });
        const Verdict verdict = verdictOf(question);
        _wrongCount += verdict == Wrong ? 1 : 0;
        _unansweredCount += verdict == Unanswered ? 1 : 0;
    }
    endResetModel();
}

int ReviewQuestionModel::wrongCount() const
{
    return _wrongCount;
}

int ReviewQuestionModel::unansweredCount() const
{
    return _unansweredCount;
}

// Needs both ids: a question without a known correct answer is never right, and once answered it
// gets the verdict Wrong.
bool ReviewQuestionModel::isRight(const Question &question)
{
    const std::optional<qint64> correct = question.correctId();
    return question.givenAnswerId && correct && *question.givenAnswerId == *correct;
}

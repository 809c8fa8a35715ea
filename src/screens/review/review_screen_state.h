#pragma once

#include "api/result_records.h"
#include "screens/load_state.h"
#include "screens/review/review_filter_model.h"
#include "screens/review/review_question_model.h"
#include "screens/screen_state.h"

#include <QString>

#include <QVariantList>

#include <qcoro/qcorotask.h>

// The review of a handed-in test: its questions, loaded once (again only through the retry
// after a failure), and the filter on wrong, unanswered, right or all, which starts at "wrong".
class ReviewScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ResultDetail detail READ detail NOTIFY detailChanged)
    // "{correct} van de {total} goed", as the service counted the result.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY detailChanged)
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadChanged)
    Q_PROPERTY(QString wrongLabel READ wrongLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString allLabel READ allLabel NOTIFY questionsChanged)
    // The filter's segments, maps with "key" and "label": "Niet beantwoord" among them only
    // when a question went unanswered.
    Q_PROPERTY(QVariantList filterSegments READ filterSegments NOTIFY questionsChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The questions that pass the filter.
    Q_PROPERTY(ReviewFilterModel *shown READ shown CONSTANT)
    Q_PROPERTY(bool selectionEmpty READ selectionEmpty NOTIFY selectionChanged)

public:
    explicit ReviewScreenState(QObject *parent = nullptr);

    ResultDetail detail() const;
    void setDetail(const ResultDetail &detail);
    // Answers kept here that the service never took: the questions with their given answers,
    // scored here, and nothing loaded.
    void setKeptAnswers(const QList<Question> &questions);
    QString subtitle() const;
    LoadState loadState() const;
    QString wrongLabel() const;
    QString rightLabel() const;
    QString allLabel() const;
    QVariantList filterSegments() const;
    QString filter() const;
    void setFilter(const QString &key);
    ReviewFilterModel *shown();
    bool selectionEmpty() const;

    Q_INVOKABLE void retry();
    // Where a scrolling key of the key table (↓/↑, PageDown/PageUp, Home/End) takes the list
    // whose content from `top` to `bottom` shows `viewHeight` of it from `contentY`; NaN for a
    // key that does not scroll.
    Q_INVOKABLE qreal scrolledTo(
        int key, qreal contentY, qreal viewHeight, qreal top, qreal bottom) const;

Q_SIGNALS:
    void detailChanged();
    void loadChanged();
    void questionsChanged();
    void filterChanged();
    void selectionChanged();

protected:
    void attach(Session &session) override;

private:
    void _setLoading(bool loading);
    QCoro::Task<> _load(qint64 userTestId);

    ResultDetail _detail;
    bool _kept = false;
    ReviewQuestionModel _questions;
    ReviewFilterModel _shown;
    bool _attached = false;
    LoadState _loadState;
};

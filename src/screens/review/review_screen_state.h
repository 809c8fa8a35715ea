#pragma once

#include "api/result_records.h"
#include "screens/review/review_filter_model.h"
#include "screens/review/review_question_model.h"
#include "screens/screen_state.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The review of a handed-in test: its questions, loaded once (again only through the retry
// after a failure), and the filter on wrong, right or all, which starts at "wrong".
class ReviewScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ResultDetail detail READ detail NOTIFY detailChanged)
    // "{correct} van de {total} goed", as the service counted the result.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY detailChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The message of a failed load, "" when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY questionsChanged)
    Q_PROPERTY(QString wrongLabel READ wrongLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString allLabel READ allLabel NOTIFY questionsChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The questions that pass the filter.
    Q_PROPERTY(ReviewFilterModel *shown READ shown CONSTANT)
    Q_PROPERTY(bool selectionEmpty READ selectionEmpty NOTIFY selectionChanged)

public:
    explicit ReviewScreenState(QObject *parent = nullptr);

    ResultDetail detail() const;
    void setDetail(const ResultDetail &detail);
    QString subtitle() const;
    bool loading() const;
    QString error() const;
    bool ready() const;
    QString wrongLabel() const;
    QString rightLabel() const;
    QString allLabel() const;
    QString filter() const;
    void setFilter(const QString &key);
    ReviewFilterModel *shown();
    bool selectionEmpty() const;

    Q_INVOKABLE void retry();

Q_SIGNALS:
    void detailChanged();
    void loadingChanged();
    void errorChanged();
    void questionsChanged();
    void filterChanged();
    void selectionChanged();

protected:
    void attach(Session &session) override;

private:
    void _setLoading(bool loading);
    void _setError(const QString &error);
    QCoro::Task<> _load(qint64 userTestId);

    ResultDetail _detail;
    ReviewQuestionModel _questions;
    ReviewFilterModel _shown;
    bool _attached = false;
    bool _ready = false;
    bool _loading = false;
    QString _error;
};

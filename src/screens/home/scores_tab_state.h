#pragma once

#include "screens/confirmation_prompt.h"
#include "screens/home/progress_chart_state.h"
#include "screens/home/result_filter_model.h"
#include "screens/home/result_list_model.h"
#include "screens/home/score_tiles.h"
#include "screens/home/weakest_subject_state.h"
#include "screens/load_state.h"
#include "screens/screen_state.h"

#include <QString>
#include <QVariantList>

#include <qcoro/qcorotask.h>

// The scores tab: the results of every site of the user's products, newest first, with the
// summary tiles, the filter, opening and deleting a result. The demo keeps no results, so it
// loads nothing and shows a notice.
class ScoresTabState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool demo READ demo NOTIFY demoChanged)
    Q_PROPERTY(QString demoNotice READ demoNotice CONSTANT)
    // Where the newest load is.
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY tilesChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY tilesChanged)
    Q_PROPERTY(QString examsText READ examsText NOTIFY tilesChanged)
    Q_PROPERTY(QString spokenCount READ spokenCount NOTIFY tilesChanged)
    Q_PROPERTY(QString spokenAverage READ spokenAverage NOTIFY tilesChanged)
    Q_PROPERTY(QString spokenExams READ spokenExams NOTIFY tilesChanged)
    // What a screen reader says as the loaded tab appears (ScoreTiles::spokenSummary).
    Q_PROPERTY(QString arrivalSpoken READ arrivalSpoken NOTIFY tilesChanged)
    // The segments, in order: maps with "value" and "label".
    Q_PROPERTY(QVariantList filters READ filters CONSTANT)
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    // No result passes the filter.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(ResultFilterModel *results READ results CONSTANT)
    // Asks before a result is deleted.
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)
    // The filtered results over time.
    Q_PROPERTY(ProgressChartState *chart READ chart CONSTANT)
    Q_PROPERTY(WeakestSubjectState *weakest READ weakest CONSTANT)

public:
    explicit ScoresTabState(QObject *parent = nullptr);

    bool demo() const;
    QString demoNotice() const;
    LoadState loadState() const;
    QString countText() const;
    QString averageText() const;
    QString examsText() const;
    QString spokenCount() const;
    QString spokenAverage() const;
    QString spokenExams() const;
    QString arrivalSpoken() const;
    QVariantList filters() const;
    QString filter() const;
    bool empty() const;
    ResultFilterModel *results();
    ConfirmationPrompt *prompt();
    ProgressChartState *chart();
    WeakestSubjectState *weakest();

    // Filters the list anew without asking the service.
    Q_INVOKABLE void chooseFilter(const QString &filter);
    // A fresh load from every site; the newest load is the one shown.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void open(qint64 userTestId);
    // Asks first, unless that result is being deleted already; only yes deletes.
    Q_INVOKABLE void requestDelete(qint64 userTestId);

Q_SIGNALS:
    void demoChanged();
    void loadChanged();
    void tilesChanged();
    void filterChanged();
    void emptyChanged();

protected:
    void attach(Session &session) override;

private:
    QCoro::Task<QList<ResultSummary>> _load() const;
    QCoro::Task<> _reload();
    QCoro::Task<> _delete(qint64 userTestId);
    void _setLoading(bool loading);
    void _setLoadState(const LoadState &loadState);
    void _show(const QList<ResultSummary> &results);
    QList<ResultSummary> _filteredResults() const;

    LoadState _loadState;
    ScoreTiles _tiles;
    // Counts the loads started; only the last one may change what shows.
    int _loads = 0;
    ResultListModel _rows;
    ResultFilterModel _filtered;
    ConfirmationPrompt _prompt;
    ProgressChartState _chart { _filtered };
    WeakestSubjectState _weakest { *this };
};

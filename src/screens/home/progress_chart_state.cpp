/*
 * Keeps a ProgressChart in step with a results model and remembers which of its points is
 * highlighted. Every relevant model signal leads to _rebuild(), which reads all rows again and
 * replaces the chart. Keys go through moveHighlight() to highlight(), which pointer and tap
 * positions reach directly. Both _rebuild() and highlight() take a PropertySnapshot before they
 * change a member and call announce() once the new state is complete.
 */
#include "screens/home/progress_chart_state.h"
#include "screens/common_texts.h"

#include "screens/chart_cursor.h"
#include "screens/home/progress_chart_layout.h"
#include "screens/home/result_list_model.h"
#include "state/property_snapshot.h"

#include <QAbstractItemModel>
#include <QVariantMap>

#include <algorithm>

// Only a reference to `results` is kept, so the model has to outlive this object.
ProgressChartState::ProgressChartState(const QAbstractItemModel &results, QObject *parent)
    : QObject(parent)
    , _results(results)
{
    connect(&results, &QAbstractItemModel::modelReset, this, &ProgressChartState::_rebuild);
    connect(&results, &QAbstractItemModel::layoutChanged, this, &ProgressChartState::_rebuild);
    connect(&results, &QAbstractItemModel::rowsInserted, this, &ProgressChartState::_rebuild);
    connect(&results, &QAbstractItemModel::rowsRemoved, this, &ProgressChartState::_rebuild);
    // An empty list of roles means that anything may have changed; it differs from the list below
    // and so leads to a rebuild.
    connect(&results, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            // A deletion under way changes nothing that the chart shows.
            if (roles != QList<int> { ResultListModel::DeletingRole })
                _rebuild();
        });
    // The model may already hold rows, for which no signal will come.
    _rebuild();
}

const ProgressChart &ProgressChartState::chart() const
{
    return _chart;
}

bool ProgressChartState::shown() const
{
    return _chart.shown();
}

QString ProgressChartState::trend() const
{
    return _chart.trend();
}

QVariantList ProgressChartState::lines() const
{
    QVariantList lines;
    for (qsizetype line = 0; line < _chart.lines().size(); ++line) {
        lines << QVariantMap { { QStringLiteral("name"), _chart.lines().at(line) },
            { QStringLiteral("color"), ProgressChartLayout::lineColour(int(line)) } };
    }
    return lines;
}

int ProgressChartState::highlighted() const
{
    return _highlighted;
}

QString ProgressChartState::highlightText() const
{
    return _highlighted < 0 ? QString() : _chart.textOf(_highlighted);
}

QString ProgressChartState::spokenName() const
{
    if (_highlighted >= 0)
        return highlightText();
    return tr("Grafiek van je scores, %1 toetsen").arg(_chart.points().size());
}

QString ProgressChartState::spokenHint() const
{
    return tr("Met pijl links en rechts ga je langs je toetsen");
}

bool ProgressChartState::moveHighlight(int key)
{
    const int count = int(_chart.points().size());
    // From nothing, Left starts at the newest point, where the story ends.
    const std::optional<int> next = highlightAfterKey(key, _highlighted, count, count - 1);
    // The result tells whether the key gave an index, not whether the highlight moved: highlight()
    // ignores the point already shown.
    if (next)
        highlight(*next);
    return next.has_value();
}

void ProgressChartState::highlight(int index)
{
    // Every index outside the points becomes -1, so _highlighted can be used on the chart without
    // a further range check.
    const int next = index >= 0 && index < _chart.points().size() ? index : -1;
    // A pointer over the chart asks on every move: no snapshot for the point already shown.
    if (next == _highlighted)
        return;
    const PropertySnapshot before(this);
    _highlighted = next;
    before.announce();
}

QVariantList ProgressChartState::pointLegend() const
{
    const auto entry = [](bool passed) {
        return QVariantMap { { QStringLiteral("text"), CommonTexts::passLabel(passed) },
            { QStringLiteral("filled"), passed } };
    };
    return { entry(true), entry(false) };
}

void ProgressChartState::_rebuild()
{
    QList<ResultSummary> results;
    for (int row = 0; row < _results.rowCount(); ++row) {
        results << _results.index(row, 0).data(ResultListModel::SummaryRole).value<ResultSummary>();
    }
    // The index only means something in the old chart, so the id is read before that is replaced.
    // If point 2 is highlighted and an older result disappears, the same id is found again at 1.
    const qint64 highlightedId
        = _highlighted < 0 ? -1 : _chart.points().at(_highlighted).userTestId;
    // Chart and highlight change together between snapshot and announcement; announcing in between
    // would pair the old index with the new points.
    const PropertySnapshot before(this);
    _chart = ProgressChart::of(results);
    // The same result stays highlighted when it is still there.
    _highlighted = highlightedId < 0 ? -1 : _chart.indexOf(highlightedId);
    before.announce();
}

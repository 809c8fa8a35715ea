// GroupedRowsModel under QAbstractItemModelTester: lines of `columns` rows in order, the last
// one short, changed data passed on to their line, and any other change regrouping.
#include "widgets/grouped_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A source of `rows` items named by their first position: 3 gives p0, p1, p2. A name keeps that
// number when rows move, so a test can tell a row's identity from its current index.
std::unique_ptr<QStandardItemModel> namesModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    // Replaces the default role names, so the display text reaches the cells under the key `name`
    // that `linesOf()` reads.
    model->setItemRoleNames({ { Qt::DisplayRole, "name" } });
    for (int row = 0; row < rows; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("p%1").arg(row)));
    return model;
}

// The names in each line, and their source rows.
QStringList linesOf(const GroupedRowsModel &model)
{
    QStringList lines;
    for (int line = 0; line < model.rowCount(); ++line) {
        QStringList cells;
        for (const QVariant &cell : model.index(line).data(GroupedRowsModel::CellsRole).toList()) {
            const QVariantMap map = cell.toMap();
            // Written as name@row: a cell for p2 that now stands in source row 3 reads "p2@3".
            cells << map.value(QStringLiteral("name")).toString() + QLatin1Char('@')
                    + map.value(QStringLiteral("index")).toString();
        }
        lines << cells.join(QLatin1Char(' '));
    }
    return lines;
}

} // namespace

class TestGroupedRowsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void changedDataReachesItsLine();
    void insertedRowsRegroup();
};

void TestGroupedRowsModel::lines_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("expected");
    // An empty source gives no lines at all, not one empty line.
    QTest::newRow("none") << 0 << 2 << QStringList();
    QTest::newRow("one column") << 2 << 1 << QStringList { "p0@0", "p1@1" };
    QTest::newRow("full lines") << 4 << 2 << QStringList { "p0@0 p1@1", "p2@2 p3@3" };
    // Three rows in two columns make two lines, and the last holds the one row left over, without
    // filler cells.
    QTest::newRow("short last line") << 3 << 2 << QStringList { "p0@0 p1@1", "p2@2" };
    QTest::newRow("fewer than a line") << 2 << 3 << QStringList { "p0@0 p1@1" };
    // Zero columns would leave no room for any row; the model is expected to group as with one.
    QTest::newRow("no columns count as one") << 2 << 0 << QStringList { "p0@0", "p1@1" };
}

void TestGroupedRowsModel::lines()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QStringList, expected);
    const auto source = namesModel(rows);
    GroupedRowsModel model;
    // Attached while the model is still empty, so it also checks the signals and indexes as the
    // columns and the source are set. In QtTest mode a broken model rule fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(columns);
    model.setSource(source.get());
    QCOMPARE(linesOf(model), expected);
}

void TestGroupedRowsModel::changedDataReachesItsLine()
{
    const auto source = namesModel(5);
    GroupedRowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(2);
    model.setSource(source.get());
    // The spies start after the source is set, so the resets of the set-up are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    source->item(3)->setText(QStringLiteral("q3"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 1);
    QCOMPARE(changed[0][1].toModelIndex().row(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(linesOf(model), (QStringList { "p0@0 p1@1", "p2@2 q3@3", "p4@4" }));
}

void TestGroupedRowsModel::insertedRowsRegroup()
{
    const auto source = namesModel(3);
    GroupedRowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(2);
    model.setSource(source.get());
    // A row put in front moves every later one along by a cell: p0 goes from row 0 to 1, and p1
    // from the first line to the second.
    source->insertRow(0, new QStandardItem(QStringLiteral("n")));
    QCOMPARE(linesOf(model), (QStringList { "n@0 p0@1", "p1@2 p2@3" }));
    // Takes out p0 and p1, now in rows 1 and 2. What stays is n and p2, whose index drops from 3
    // to 1, so two lines shrink to one.
    source->removeRows(1, 2);
    QCOMPARE(linesOf(model), (QStringList { "n@0 p2@1" }));
}

QTEST_MAIN(TestGroupedRowsModel)
#include "tst_grouped_rows_model.moc"

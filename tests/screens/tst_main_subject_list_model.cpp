/*
 * Checks the list model of main subjects and the subject models nested in it: what a row shows for
 * a given selection, and which rows announce a change. setMainSubjects() fills the model;
 * showSelection(), showExpanded() and showExamChoice() then lay state over it by subject id. One
 * selection serves both levels, the box of a main subject and the flags of its subjects. A
 * QAbstractItemModelTester watches along and turns a broken model contract into a test failure.
 */
#include "screens/setup/main_subject_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// A main subject `id` with subjects id + 1, id + 2, … holding these question counts.
MainSubject mainSubject(qint64 id, const QList<qint64> &questionCounts)
{
    MainSubject main;
    main.subjectId = id;
    // Markup in a name has to come out of NameRole as it went in.
    main.name = QStringLiteral("<b>Hoofd</b>");
    for (int i = 0; i < questionCounts.size(); ++i) {
        // For id 10 and counts { 3, 4 } this gives subjects 11 and 12 and a total of 7 questions.
        // The ids of two mains in one model must lie far enough apart for their subjects not to
        // overlap.
        main.subjects.append({ id + i + 1, QStringLiteral("Onderwerp"), questionCounts.at(i) });
        main.questionCount += questionCounts.at(i);
    }
    return main;
}

QVariant role(const QAbstractItemModel &model, int row, int role)
{
    return model.index(row, 0).data(role);
}

} // namespace

class MainSubjectListModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneMainSubject_data();
    void oneMainSubject();
    void onlyChangedRowsAnnounce();
};

// The main has id 0, so its subjects are 1 and 2. Only subjects with questions count for the box
// and the details: with { 3, 0 } and subject 1 chosen the box is fully checked and the text says 1
// subject. With no questions at all the box cannot be checked. An id of another main, such as 51,
// changes nothing.
void MainSubjectListModelTest::oneMainSubject_data()
{
    QTest::addColumn<QList<qint64>>("questionCounts");
    QTest::addColumn<QList<qint64>>("selected");
    QTest::addColumn<int>("checkState");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QList<bool>>("subjectsSelected");

    using Ids = QList<qint64>;
    using Flags = QList<bool>;
    QTest::newRow("none chosen") << Ids { 3, 4 } << Ids {} << int(Qt::Unchecked) << true
                                 << "7 vragen · 2 onderwerpen" << Flags { false, false };
    QTest::newRow("some chosen") << Ids { 3, 4 } << Ids { 2 } << int(Qt::PartiallyChecked) << true
                                 << "7 vragen · 2 onderwerpen" << Flags { false, true };
    QTest::newRow("all chosen") << Ids { 3, 4 } << Ids { 2, 1 } << int(Qt::Checked) << true
                                << "7 vragen · 2 onderwerpen" << Flags { true, true };
    QTest::newRow("all with questions chosen")
        << Ids { 3, 0 } << Ids { 1 } << int(Qt::Checked) << true << "3 vragen · 1 onderwerpen"
        << Flags { true, false };
    QTest::newRow("none with questions") << Ids { 0, 0 } << Ids {} << int(Qt::Unchecked) << false
                                         << "0 vragen · 0 onderwerpen" << Flags { false, false };
    QTest::newRow("another main's subject") << Ids { 3 } << Ids { 51 } << int(Qt::Unchecked) << true
                                            << "3 vragen · 1 onderwerpen" << Flags { false };
}

void MainSubjectListModelTest::oneMainSubject()
{
    QFETCH(QList<qint64>, questionCounts);
    QFETCH(QList<qint64>, selected);
    QFETCH(int, checkState);
    QFETCH(bool, checkable);
    QFETCH(QString, details);
    QFETCH(QList<bool>, subjectsSelected);
    MainSubjectListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    model.setMainSubjects({ mainSubject(0, questionCounts) });
    model.showSelection(selected);
    // Each row asks for the main to be expanded, yet ExpandedRole is compared with `checkable`
    // below: a main without questions stays closed.
    model.showExpanded({ 0 });

    QCOMPARE(
        role(model, 0, MainSubjectListModel::NameRole).toString(), QStringLiteral("<b>Hoofd</b>"));
    QCOMPARE(role(model, 0, MainSubjectListModel::CheckStateRole).toInt(), checkState);
    QCOMPARE(role(model, 0, MainSubjectListModel::CheckableRole).toBool(), checkable);
    QCOMPARE(role(model, 0, MainSubjectListModel::ExpandedRole).toBool(), checkable);
    // Partly chosen counts as picked too.
    QCOMPARE(
        role(model, 0, MainSubjectListModel::PickedRole).toBool(), checkState != Qt::Unchecked);
    QCOMPARE(role(model, 0, MainSubjectListModel::DetailsRole).toString(), details);
    QCOMPARE(role(model, 0, MainSubjectListModel::ImageUrlRole).toString(), QString());
    auto *subjects = role(model, 0, MainSubjectListModel::SubjectsRole).value<SubjectListModel *>();
    // value() gives null when the role holds another type, and the lines below use the pointer.
    QVERIFY(subjects);
    QAbstractItemModelTester subjectsTester(
        subjects, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Subjects without questions are listed too, though they cannot be chosen: { 3, 0 } gives two
    // rows where the details count one.
    QCOMPARE(subjects->rowCount(), questionCounts.size());
    for (int row = 0; row < subjects->rowCount(); ++row) {
        QCOMPARE(role(*subjects, row, SubjectListModel::SelectedRole).toBool(),
            subjectsSelected.at(row));
        QCOMPARE(role(*subjects, row, SubjectListModel::ChoosableRole).toBool(),
            questionCounts.at(row) > 0);
        QCOMPARE(role(*subjects, row, SubjectListModel::QuestionCountRole).toLongLong(),
            questionCounts.at(row));
    }
}

// Views refresh the rows that dataChanged names, so a call must announce the rows it alters and no
// others. takeFirst() empties a spy after a step, so that the next count starts at zero.
void MainSubjectListModelTest::onlyChangedRowsAnnounce()
{
    MainSubjectListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setMainSubjects({ mainSubject(10, { 3, 4 }), mainSubject(20, { 5 }) });
    auto *first = role(model, 0, MainSubjectListModel::SubjectsRole).value<SubjectListModel *>();
    auto *second = role(model, 1, MainSubjectListModel::SubjectsRole).value<SubjectListModel *>();
    // The spies are made after the models are filled, so they count only what the calls below
    // change.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy firstChanges(first, &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanges(second, &QAbstractItemModel::dataChanged);

    // Subject 11 is one of the two of main 10: that box turns mixed, and so both models announce
    // their row 0. The subjects of main 20 stay silent.
    model.showSelection({ 11 });
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toModelIndex().row(), 0);
    QCOMPARE(firstChanges.size(), 1);
    QCOMPARE(firstChanges.takeFirst().at(0).toModelIndex().row(), 0);
    QVERIFY(secondChanges.isEmpty());

    // Another subject of the same main: its box stays mixed, only the subject's row changes.
    model.showSelection({ 11, 21 });
    QCOMPARE(changes.size(), 1);
    // Subject 21 is the only one of main 20, so the box in row 1 goes from unchecked to checked,
    // while row 0 has nothing new to tell.
    QCOMPARE(changes.takeFirst().at(0).toModelIndex().row(), 1);
    QVERIFY(firstChanges.isEmpty());
    QCOMPARE(secondChanges.size(), 1);

    model.showExpanded({ 20 });
    QCOMPARE(changes.size(), 1);
    const QList<QVariant> expanded = changes.takeFirst();
    QCOMPARE(expanded.at(0).toModelIndex().row(), 1);
    // The third argument of dataChanged lists the changed roles. Naming only ExpandedRole spares a
    // view from reading the rest of the row again.
    QCOMPARE(expanded.at(2).value<QList<int>>(), QList<int> { MainSubjectListModel::ExpandedRole });
    QVERIFY(role(model, 1, MainSubjectListModel::ExpandedRole).toBool());

    model.showExamChoice(10);
    model.showExamChoice(20);
    // One change for the first choice, row 0 on, and two for the second, row 0 off and row 1 on:
    // one main is chosen for an exam at a time.
    QCOMPARE(changes.size(), 3);
    QVERIFY(!role(model, 0, MainSubjectListModel::ChosenRole).toBool());
    QVERIFY(role(model, 1, MainSubjectListModel::ChosenRole).toBool());
}

QTEST_GUILESS_MAIN(MainSubjectListModelTest)
#include "tst_main_subject_list_model.moc"

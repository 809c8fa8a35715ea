#include "screens/key_overview.h"
#include "screens/key_table.h"
#include "screens/quiz/quiz_key.h"
#include "screens/review/review_screen_state.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <set>

// The one table of keys: the quiz's and the review's key handling read it, the overview shows
// it, and the window's shortcuts take their sequences from it.
class KeyTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every key a page handles belongs to one row of that page only: a key with two meanings
    // would do one and show both.
    void noKeyTwiceOnAPage()
    {
        for (const keys::Page page :
            { keys::Page::Everywhere, keys::Page::Quiz, keys::Page::Review }) {
            std::set<int> seen;
            for (const keys::Row &row : keys::table()) {
                if (row.page != page)
                    continue;
                for (const QKeyCombination &key : row.keys)
                    QVERIFY2(seen.insert(key.toCombined()).second, row.keysText);
            }
        }
    }

    // The quiz does what its rows say, and nothing for a key the table does not name for it.
    void quizKeysFollowTheTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("position");
        QTest::newRow("C") << int(Qt::Key_C) << int(QuizKey::Action::Choose) << 2;
        QTest::newRow("3") << int(Qt::Key_3) << int(QuizKey::Action::Choose) << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << int(QuizKey::Action::First) << 0;
        QTest::newRow("End") << int(Qt::Key_End) << int(QuizKey::Action::Last) << 0;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << int(QuizKey::Action::Previous) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(QuizKey::Action::NextOrFinish) << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QuizKey::Action::Leave) << 0;
        QTest::newRow("Down is the review's") << int(Qt::Key_Down) << -1 << 0;
        QTest::newRow("F1 is every page's") << int(Qt::Key_F1) << -1 << 0;
    }

    void quizKeysFollowTheTable()
    {
        QFETCH(int, key);
        QFETCH(int, action);
        QFETCH(int, position);
        const std::optional<QuizKey> pressed = QuizKey::of(key);
        QCOMPARE(pressed.has_value(), action >= 0);
        if (!pressed)
            return;
        QCOMPARE(int(pressed->action), action);
        QCOMPARE(pressed->answerPosition, position);
    }

    // A list of 3000 px shown 800 at a time from 1000; its content starts at 0.
    void reviewScrolls_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::newRow("down a line") << int(Qt::Key_Down) << 1000.0 << 1080.0;
        QTest::newRow("up a line") << int(Qt::Key_Up) << 1000.0 << 920.0;
        QTest::newRow("a page down keeps a line") << int(Qt::Key_PageDown) << 1000.0 << 1720.0;
        QTest::newRow("space is a page down") << int(Qt::Key_Space) << 1000.0 << 1720.0;
        QTest::newRow("a page up") << int(Qt::Key_PageUp) << 1000.0 << 280.0;
        QTest::newRow("no higher than the top") << int(Qt::Key_PageUp) << 100.0 << 0.0;
        QTest::newRow("no lower than the end") << int(Qt::Key_PageDown) << 2000.0 << 2200.0;
        QTest::newRow("home") << int(Qt::Key_Home) << 1000.0 << 0.0;
        QTest::newRow("end") << int(Qt::Key_End) << 1000.0 << 2200.0;
    }

    void reviewScrolls()
    {
        QFETCH(int, key);
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        ReviewScreenState review;
        QCOMPARE(review.scrolledTo(key, from, 800, 0, 3000), to);
    }

    void reviewLeavesOtherKeys()
    {
        ReviewScreenState review;
        QVERIFY(qIsNaN(review.scrolledTo(Qt::Key_Left, 0, 800, 0, 3000)));
        QVERIFY(qIsNaN(review.scrolledTo(Qt::Key_A, 0, 800, 0, 3000)));
        // A list shorter than its view stays at its top.
        QCOMPARE(review.scrolledTo(Qt::Key_End, 0, 800, 0, 500), 0.0);
    }

    // The overview of a page: its own groups, then those of every page; no other page's keys.
    void overviewShowsThePageAndEveryPage()
    {
        KeyOverview overview;
        QAbstractItemModelTester tester(&overview);
        overview.setPage(keys::Page::Review);
        QStringList groups;
        QStringList whats;
        for (int row = 0; row < overview.rowCount(); ++row) {
            const QString group = overview.index(row).data(KeyOverview::GroupRole).toString();
            if (groups.isEmpty() || groups.constLast() != group)
                groups << group;
            whats << overview.index(row).data(KeyOverview::WhatRole).toString();
        }
        QCOMPARE(groups, QStringList({ "Scrollen", "Tekstgrootte", "Hulp" }));
        QVERIFY(whats.contains("Naar het eind"));
        QVERIFY(!whats.contains("Naar de vorige vraag"));

        overview.setPage(keys::Page::Quiz);
        QCOMPARE(overview.index(0).data(KeyOverview::GroupRole).toString(), "Antwoord kiezen");
        QCOMPARE(overview.index(0).data(KeyOverview::KeysRole).toString(), "A–J");
    }

    void shortcutsComeFromTheTable()
    {
        QCOMPARE(keys::sequencesOf(keys::Action::Larger),
            QStringList({ "Ctrl++", "Ctrl+Shift++", "Ctrl+=" }));
        QCOMPARE(keys::sequencesOf(keys::Action::NormalSize), QStringList({ "Ctrl+0" }));
        QCOMPARE(keys::sequencesOf(keys::Action::ShowKeys), QStringList({ "F1", "?" }));
        // A page's key is no shortcut of the window.
        QVERIFY(keys::sequencesOf(keys::Action::Last).isEmpty());
    }

    // A tooltip names the first key that the quiz's key handling takes for the button's action.
    void tooltipsCarryTheirKey_data()
    {
        QTest::addColumn<keys::Page>("page");
        QTest::addColumn<keys::Action>("action");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("key");

        QTest::newRow("next") << keys::Page::Quiz << keys::Action::Next << "Volgende (→)"
                              << int(Qt::Key_Right);
        QTest::newRow("previous") << keys::Page::Quiz << keys::Action::Previous << "Volgende (←)"
                                  << int(Qt::Key_Left);
        QTest::newRow("finish") << keys::Page::Quiz << keys::Action::NextOrFinish
                                << "Volgende (Enter)" << int(Qt::Key_Return);
        QTest::newRow("leave") << keys::Page::Quiz << keys::Action::Leave << "Volgende (Esc)"
                               << int(Qt::Key_Escape);
        QTest::newRow("no key on that page")
            << keys::Page::Review << keys::Action::Next << "Volgende" << 0;
    }

    void tooltipsCarryTheirKey()
    {
        QFETCH(keys::Page, page);
        QFETCH(keys::Action, action);
        QFETCH(QString, tooltip);
        QFETCH(int, key);

        QCOMPARE(keys::withKey(QStringLiteral("Volgende"), page, action), tooltip);
        if (key != 0)
            QCOMPARE(keys::find(page, key)->action, action);
    }
};

QTEST_MAIN(KeyTableTest)
#include "tst_key_table.moc"

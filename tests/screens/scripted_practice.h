#pragma once

#include "api/account_records.h"
#include "screens/session_scope.h"
#include "screens/setup/setup_screen_state.h"
#include "state/session.h"
#include "support/scripted_server.h"

#include <QByteArray>
#include <QJsonObject>

#include <memory>

// A session signed in on a scripted service whose subject tree and started test the test
// chooses, for trees and answers that the stand-in service's sample content does not hold.
class ScriptedPractice
{
public:
    // The product that the subject tree belongs to.
    static constexpr qint64 productId = 7;

    explicit ScriptedPractice(QByteArray subjects);

    // A setup screen state for the product, its tree loaded.
    std::unique_ptr<SetupScreenState> open(bool openAsExam, bool listedWithExam = true);

    // The answer to every start of a test.
    void answerStarts(ScriptedResponse response);
    // The body of the last start, or an empty object.
    QJsonObject lastStart() const;

    ScriptedServer server;
    Session session;
    SessionScope scope { &session };
};

// A subject tree: `limits` and `mainSubjects` as JSON texts, the flags as given.
QByteArray subjectTree(const QByteArray &limits, const QByteArray &mainSubjects,
    bool canDoExam = true, bool examAllMainSubjects = false);
// One main subject with subjects numbered from id + 1, with these question counts.
QByteArray mainSubject(qint64 id, const QList<qint64> &questionCounts);
// Exam limits: at most `examQuestions` questions, `seconds` for each.
QByteArray examLimits(int examQuestions, int seconds);
// Three main subjects (10, 20, 30) of 20, 30 and 5 questions, one subject each.
QByteArray threeMainSubjects();
// A started test of that many questions.
QByteArray startedTest(int questions);

/*
 * Runs the quiz view tests against a session that starts with no stored entries, and gives their
 * QML a `QuizSamples` singleton. That singleton takes runs and question lists from the sample
 * functions and returns them as QVariants, and it passes markup through RichTextCleaner.
 */
#include "markup/rich_text_cleaner.h"
#include "quiz_samples.h"
#include "view_setup.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Runs built in memory for the quiz views, handed to QuizScreen as the navigator would.
class QuizSamples : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QVariant test(const QString &type, int questionCount, int maxTimeSeconds,
        int answerCount, const QString &imageUrl) const
    {
        StartedTest started = sampleTest(type, questionCount, maxTimeSeconds);
        for (Question &question : started.questions) {
            // Rebuilt under its own id, so the run keeps its question ids while the number of
            // answers changes. With an empty `imageUrl` the sample's own picture field stays as it
            // came.
            question = sampleQuestion(question.questionId, answerCount);
            if (!imageUrl.isEmpty())
                question.imageUrl = imageUrl;
        }
        return QVariant::fromValue(started);
    }

    Q_INVOKABLE QVariant redo(int questionCount) const
    {
        return QVariant::fromValue(sampleQuestions(questionCount));
    }

    // Markup as a question record carries it from a service at `origin`.
    Q_INVOKABLE QString cleaned(const QString &html, const QString &origin) const
    {
        return RichTextCleaner::clean(html, QUrl(origin));
    }
};

class QuizSetup : public ViewSetup
{
    Q_OBJECT

public:
    QuizSetup()
        : ViewSetup({}, {})
    {
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        ViewSetup::applicationAvailable();
        // QML gets this very object and does not own it, so it is a member that lives as long as
        // the setup.
        qmlRegisterSingletonInstance("Veltora.Testing", 1, 0, "QuizSamples", &_samples);
    }

private:
    QuizSamples _samples;
};

QUICK_TEST_MAIN_WITH_SETUP(quiz_views, QuizSetup)

#include "quiz_main.moc"

#pragma once

#include "api/account_records.h"
#include "api/practice_records.h"
#include "api/result_records.h"
#include "screens/open_page.h"
#include "state/open_tests.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class ScreenState;
class SessionScope;

// Typed requests to the page stack above the root switch. State objects call them; the QML
// page stack (PageStack.qml) carries them out and reports each page it opened, so that an
// opener can wait until its page is closed. A screen that can be opened gets one method here
// that names its arguments: it makes the screen's state object with them and hands it to the
// page as the page's one required property.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's one navigator comes with SessionScope.")

public:
    // The scope handed to every state object it makes.
    explicit Navigator(SessionScope *scope);
    ~Navigator() override;

    // The screens that can be opened. Each task ends when its page has left the stack.
    QCoro::Task<> openSetup(Product product, bool openAsExam);
    // The setup of an exercise with one subject ticked; with nothing ticked when the product no
    // longer has that subject.
    QCoro::Task<> openSetupWithSubject(Product product, qint64 subjectId);
    QCoro::Task<> openQuiz(StartedTest test, QString productName);
    // A kept open test, taken up where it was left.
    QCoro::Task<> resumeQuiz(KeptTest kept);
    // A redo of wrongly answered questions, scored on the client.
    QCoro::Task<> openRedo(QList<Question> questions, QString productName);
    // In the place of the quiz that was handed in.
    QCoro::Task<> showResult(ResultDetail detail);
    // An earlier result, loaded by the screen.
    QCoro::Task<> openResult(qint64 resultId);
    // The result of a test handed in from elsewhere than its quiz.
    QCoro::Task<> openResult(ResultDetail detail);
    QCoro::Task<> openReview(ResultDetail detail);

    // Pops the top page; a page that closes itself calls this.
    Q_INVOKABLE void pop();
    // Back to the root switch, closing every page above it.
    Q_INVOKABLE void popToFirst();

    // Opens `page` with `properties` as its initial values, on top of the current page or in
    // its place. The task ends when that page has left the stack (at once if it never came).
    QCoro::Task<> push(QUrl page, QVariantMap properties);
    QCoro::Task<> replace(QUrl page, QVariantMap properties);

    // Called by the page stack with the page it made for `request` (null when it made none).
    Q_INVOKABLE void pageOpened(int request, QObject *page);

Q_SIGNALS:
    void pushRequested(const QUrl &page, const QVariantMap &properties, int request);
    void replaceRequested(const QUrl &page, const QVariantMap &properties, int request);
    void popRequested();
    void popToFirstRequested();

private:
    enum class Placement { OnTop, InPlace };

    // Opens the screen at `page` (under qml/screens/) with `state` as its property `name`;
    // the state object lives as long as the page.
    QCoro::Task<> _open(
        Placement placement, const char *page, const char *name, ScreenState *state);
    QCoro::Task<> _untilClosed(int request);

    SessionScope *_scope;
    int _lastRequest = 0;
    // Handed from pageOpened to the wait that the same request starts right after.
    QHash<int, QPointer<OpenPage>> _openedPages;
};

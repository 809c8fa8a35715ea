#include "screens/navigator.h"

#include <QCoreApplication>

#include <qcoro/qcorosignal.h>

namespace {

QUrl screenPage(const char *path)
{
    return QUrl(QStringLiteral("qrc:/Veltora/screens/") + QLatin1String(path));
}

} // namespace

QCoro::Task<> Navigator::openSetup(Product product, bool openAsExam)
{
    return push(screenPage("setup/SetupScreen.qml"),
        { { QStringLiteral("product"), QVariant::fromValue(product) },
            { QStringLiteral("openAsExam"), openAsExam } });
}

QCoro::Task<> Navigator::openQuiz(StartedTest test, QString productName)
{
    return push(screenPage("quiz/QuizScreen.qml"),
        { { QStringLiteral("test"), QVariant::fromValue(test) },
            { QStringLiteral("productName"), productName } });
}

QCoro::Task<> Navigator::openRedo(QList<Question> questions, QString productName)
{
    return push(screenPage("quiz/QuizScreen.qml"),
        { { QStringLiteral("questions"), QVariant::fromValue(questions) },
            { QStringLiteral("productName"), productName } });
}

QCoro::Task<> Navigator::showResult(ResultDetail detail)
{
    return replace(screenPage("result/ResultScreen.qml"),
        { { QStringLiteral("detail"), QVariant::fromValue(detail) } });
}

QCoro::Task<> Navigator::openResult(qint64 resultId)
{
    return push(
        screenPage("result/ResultScreen.qml"), { { QStringLiteral("resultId"), resultId } });
}

QCoro::Task<> Navigator::openReview(ResultDetail detail)
{
    return push(screenPage("review/ReviewScreen.qml"),
        { { QStringLiteral("detail"), QVariant::fromValue(detail) } });
}

Navigator::~Navigator()
{
    // Openers still waiting for a page hear that it is gone, so their coroutines end too
    // (the wait resumes through a queued call, which must be delivered before the page goes).
    for (OpenPage *page : findChildren<OpenPage *>(Qt::FindDirectChildrenOnly)) {
        const QPointer<OpenPage> open(page);
        page->close();
        if (open)
            QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    }
}

void Navigator::pop()
{
    Q_EMIT popRequested();
}

void Navigator::popToFirst()
{
    Q_EMIT popToFirstRequested();
}

QCoro::Task<> Navigator::push(QUrl page, QVariantMap properties)
{
    const int request = ++_lastRequest;
    Q_EMIT pushRequested(page, properties, request);
    return _untilClosed(request);
}

QCoro::Task<> Navigator::replace(QUrl page, QVariantMap properties)
{
    const int request = ++_lastRequest;
    Q_EMIT replaceRequested(page, properties, request);
    return _untilClosed(request);
}

void Navigator::pageOpened(int request, QObject *page)
{
    if (page)
        _openedPages.insert(request, new OpenPage(page, this));
}

QCoro::Task<> Navigator::_untilClosed(int request)
{
    const QPointer<OpenPage> page = _openedPages.take(request);
    if (!page)
        co_return;
    if (!page->isClosed())
        co_await qCoro(page.data(), &OpenPage::closed);
    delete page.data();
}

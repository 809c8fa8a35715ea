#include "screens/navigator.h"

#include "screens/screen_state.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <qcoro/qcorosignal.h>

Navigator::Navigator(SessionScope *scope)
    : _scope(scope)
{
}

Navigator::~Navigator()
{
    // Openers still waiting for a page hear that it is gone, so their coroutines end too
    // (the wait resumes through a queued call, which must be delivered before the page goes).
    for (OpenPage *page : findChildren<OpenPage *>(Qt::FindDirectChildrenOnly)) {
        // Closing can end the waiting coroutine, which deletes the OpenPage, so the pointer is
        // checked again before use.
        const QPointer<OpenPage> open(page);
        page->close();
        if (open)
            QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    }
}

QCoro::Task<> Navigator::open(Screen screen, ScreenState *state, Placement placement)
{
    // Kept by the navigator until its page has gone, so that no binding of the page outlives it.
    state->setParent(this);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    state->setScope(_scope);
    const QUrl page = pageOf(screen);
    const QVariantMap properties { { QStringLiteral("screenState"), QVariant::fromValue(state) } };
    QCoro::Task<> opening
        = placement == Placement::OnTop ? push(page, properties) : replace(page, properties);
    const QPointer<ScreenState> opened(state);
    co_await std::move(opening);
    if (opened)
        opened->deleteLater();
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
    // Numbers start at 1 and tie a page to its opener: the first push emits request 1,
    // pageOpened(1, page) stores the page, and _untilClosed(1) takes it out again.
    const int request = ++_lastRequest;
    Q_EMIT pushRequested(page, properties, request);
    // Must come after the emit: the wait looks for the page at once, so pageOpened has to have run
    // inside the signal. A later answer would find the task already ended.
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
    // Without a page nothing is stored, which _untilClosed reads as a request that is already
    // over.
    if (page)
        _openedPages.insert(request, new OpenPage(page, this));
}

QCoro::Task<> Navigator::_untilClosed(int request)
{
    // Taking the entry out keeps the hash free of finished requests; a number without a page gives
    // null.
    const QPointer<OpenPage> page = _openedPages.take(request);
    if (!page)
        co_return;
    // A page can be destroyed while it is still being opened. Its signal has then already gone
    // out, and waiting for it would never end.
    if (!page->isClosed())
        co_await qCoro(page.data(), &OpenPage::closed);
    delete page.data();
}

#pragma once

#include "screens/navigator.h"
#include "support/opened_screen.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <utility>

// Carries out the navigator's requests in place of the QML page stack: every page it opens is
// a bare object, open until close() or closeAll(), and the state handed to it lives as long.
class PageStackStandIn : public QObject
{
public:
    struct Page
    {
        QUrl url;
        QVariantMap properties;
        QObject *object = nullptr;
    };

    explicit PageStackStandIn(Navigator *navigator)
    {
        const auto open
            = [this, navigator](const QUrl &url, const QVariantMap &properties, int request) {
                  auto *page = new QObject(this);
                  opened.append({ url, properties, page });
                  navigator->pageOpened(request, page);
              };
        connect(navigator, &Navigator::pushRequested, this, open);
        connect(navigator, &Navigator::replaceRequested, this, open);
        connect(navigator, &Navigator::popRequested, this, [this] { ++pops; });
        connect(navigator, &Navigator::popToFirstRequested, this, [this] { ++popsToFirst; });
    }

    // The state object handed to the page opened `index`th, if it is a State.
    template <typename State> State *screen(int index = 0) const
    {
        return openedScreen<State>(opened.at(index).properties);
    }

    void close(int index) { delete std::exchange(opened[index].object, nullptr); }

    void closeAll()
    {
        for (int index = 0; index < opened.size(); ++index)
            close(index);
    }

    QList<Page> opened;
    int pops = 0;
    int popsToFirst = 0;
};

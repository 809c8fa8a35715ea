// One run of the home measurement (measure_home.py): signs in on the given service through the
// automatic sign-in and waits for the home screen with its products. Prints, one per line:
//   home-frame MS       from the start of the application to the first frame with a product card
//   images N            product images shown once they have come in
//   home-peak KIB       peak memory once they have
//   signin-floor MS     the same sign-in request alone, its answer read whole, without any view
//
//     home_timing ORIGIN EMAIL PASSWORD
#include "app/scene_graph_backend.h"
#include "app/veltora_app.h"
#include "measuring.h"
#include "ui_driver.h"
#include "window_program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The product images that have come in; -1 while any card still waits for its own.
int imagesIn(QQuickWindow *window)
{
    int shown = 0;
    for (QQuickItem *card : madeUnder(window->contentItem(), QStringLiteral("productCard"))) {
        const QQuickItem *image = madeUnder(card, QStringLiteral("image")).value(0);
        const int status = image ? image->property("status").toInt() : -1;
        if (status == 2) // Loading
            return -1;
        shown += status == 1 ? 1 : 0;
    }
    return shown;
}

// The stand-in service's own time for the sign-in answer (which grows with the products), and
// the transfer: what no client could do without.
double signInFloorMs(const QString &origin, const QString &email, const QString &password)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(origin + QStringLiteral("/api/auth/login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body = QJsonDocument(
        QJsonObject { { QStringLiteral("email"), email }, { QStringLiteral("password"), password },
            { QStringLiteral("siteCode"), QStringLiteral("ToviBrisko") } })
                                .toJson(QJsonDocument::Compact);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> reply(network.post(request, body));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 60000))
        return -1;
    const qsizetype size = reply->readAll().size();
    return size > 0 ? clock.nsecsElapsed() / 1e6 : -1;
}

constexpr char program[] = "home_timing";

} // namespace

int main(int argc, char *argv[])
{
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    if (argc < 4)
        return failedAt(program, "usage: home_timing ORIGIN EMAIL PASSWORD");
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<VeltoraApp> app = appSignedInAs(QString::fromLocal8Bit(argv[1]),
        QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    VeltoraApp &veltora = *app;
    if (!veltora.start({ { QStringLiteral("width"), 1280 }, { QStringLiteral("height"), 900 } }))
        return failedAt(program, "the window did not load");
    QQuickWindow *window = veltora.window();
    qint64 shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shownAt < 0 && named(window, QStringLiteral("productCard")))
            shownAt = clock.nsecsElapsed();
    });
    if (!QTest::qWaitFor([&] { return shownAt >= 0; }, 120000))
        return failedAt(program, "the products never showed");
    std::printf("home-frame %.1f\n", shownAt / 1e6);
    if (!QTest::qWaitFor([&] { return imagesIn(window) >= 0; }, 60000))
        return failedAt(program, "the images never came in");
    // What a late request would still bring.
    QTest::qWait(1000);
    std::printf("images %d\n", imagesIn(window));
    std::printf("home-peak %lld\n", peakMemoryKib());
    std::printf("signin-floor %.1f\n",
        signInFloorMs(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
            QString::fromLocal8Bit(argv[3])));
    return 0;
}

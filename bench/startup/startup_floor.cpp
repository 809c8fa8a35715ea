// The floor of the start-up measurement: what a minimal Qt Quick Material program costs on this
// machine when it does what the client's login page needs beyond our code, drawn by the
// renderer the client picks here. It registers the packaged fonts, reads one entry of the
// client's keyring (QtKeychain), asks the stand-in service for the site the client asks for at
// start (QNetworkAccessManager), seals the answer once with AES-256-GCM (OpenSSL) and, after the
// frame that shows the answer, decodes the site's hero image at the width the client decodes it
// at. Prints "first-frame <microseconds since the epoch>" at its first frame and "ready-frame
// <...>" at the first frame drawn after the keyring and the service answered.
//
// With --bare: the same window without the fonts, the keyring, the service and the image: one
// label (first-frame only), for reference.
#include "app/scene_graph_backend.h"
#include "startup_moment.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <qt6keychain/keychain.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <atomic>
#include <memory>

namespace {

// The hero is decoded at the width the client decodes it at in this window (its width rounded
// up to a multiple of 256).
const char window[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window

    property bool ready: false
    property string heroUrl
    property bool decodeHero: false

    width: 1100
    height: 760
    visible: true
    title: "floor"
    Material.theme: Material.Light
    Material.accent: "#D7141C"
    font.family: "Inter"

    Image {
        anchors.fill: parent
        source: window.decodeHero ? window.heroUrl : ""
        sourceSize.width: 1280
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            visible: window.ready
            text: "Slaag voor je examen"
            font.family: "Bricolage Grotesque"
            font.weight: Font.Bold
            font.pixelSize: 32
        }

        Label {
            text: window.ready ? "Inloggen" : "Qt Quick Material"
        }
    }
}
)";

// The files the client registers before its first frame (listed in CMakeLists.txt), the plain
// way.
void registerFonts()
{
    const QDir folder(QStringLiteral(":/floor/fonts"));
    for (const QString &name : folder.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

bool seal(const QByteArray &plaintext)
{
    std::array<unsigned char, 32> key {};
    std::array<unsigned char, 12> nonce {};
    QByteArray sealed(plaintext.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr), EVP_CIPHER_free);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    return cipher && context && RAND_bytes(key.data(), int(key.size())) == 1
        && RAND_bytes(nonce.data(), int(nonce.size())) == 1
        && EVP_EncryptInit_ex2(context.get(), cipher.get(), key.data(), nonce.data(), nullptr) == 1
        && EVP_EncryptUpdate(context.get(), out, &written,
               reinterpret_cast<const unsigned char *>(plaintext.constData()),
               int(plaintext.size()))
        == 1
        && EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten) == 1
        && EVP_CIPHER_CTX_ctrl(
               context.get(), EVP_CTRL_AEAD_GET_TAG, 16, out + written + finalWritten)
        == 1;
}

// Sets the window ready once both the keyring and the service answered, and reports the first
// frame drawn after that; the hero image is decoded only then, as the client does.
class Startup : public QObject
{
public:
    explicit Startup(QQuickWindow *shown)
        : QObject(shown)
        , _window(shown)
    {
        connect(shown, &QQuickWindow::afterSynchronizing, this, &Startup::_noteSynchronized,
            Qt::DirectConnection);
        connect(
            shown, &QQuickWindow::frameSwapped, this, &Startup::_reportShown, Qt::DirectConnection);
    }

    void readKeyring()
    {
        auto *job = new QKeychain::ReadPasswordJob(QStringLiteral("veltora"), this);
        job->setKey(QStringLiteral("vt_email"));
        connect(job, &QKeychain::Job::finished, this, [this] {
            _keyringAnswered = true;
            _becomeReady();
        });
        job->start();
    }

    void askForSite()
    {
        QNetworkReply *reply = _network.get(QNetworkRequest(QUrl(QStringLiteral(FLOOR_SITE_URL))));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QByteArray body = reply->readAll();
            if (reply->error() != QNetworkReply::NoError || !seal(body)) {
                QCoreApplication::exit(1);
                return;
            }
            _heroUrl = QJsonDocument::fromJson(body).object().value("heroImageUrl").toString();
            _becomeReady();
        });
    }

private:
    void _becomeReady()
    {
        if (!_keyringAnswered || _heroUrl.isEmpty())
            return;
        _window->setProperty("heroUrl", _heroUrl);
        _window->setProperty("ready", true);
        _readySet = true;
    }

    // On the render thread while the GUI thread waits for it.
    void _noteSynchronized() { _readySynchronized = _readySynchronized || _readySet; }

    // On the render thread; the hero's decode is started back on the GUI thread.
    void _reportShown()
    {
        if (!_firstReported) {
            _firstReported = true;
            reportStartupMoment("first-frame");
        }
        if (_readySynchronized && !_readyReported) {
            _readyReported = true;
            reportStartupMoment("ready-frame");
            QMetaObject::invokeMethod(
                this, [this] { _window->setProperty("decodeHero", true); }, Qt::QueuedConnection);
        }
    }

    QQuickWindow *_window;
    QNetworkAccessManager _network;
    bool _keyringAnswered = false;
    QString _heroUrl;
    std::atomic<bool> _readySet = false;
    bool _readySynchronized = false;
    bool _firstReported = false;
    bool _readyReported = false;
};

void reportFirstFrame(QQuickWindow *shown)
{
    QObject::connect(
        shown, &QQuickWindow::frameSwapped, shown,
        [reported = false]() mutable {
            if (reported)
                return;
            reported = true;
            reportStartupMoment("first-frame");
        },
        Qt::DirectConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    const bool bare = application.arguments().contains(QStringLiteral("--bare"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (!bare)
        registerFonts();
    QQmlApplicationEngine engine;
    engine.loadData(window);
    auto *shown = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!shown)
        return 1;
    if (bare) {
        reportFirstFrame(shown);
    } else {
        auto *startup = new Startup(shown);
        startup->readKeyring();
        startup->askForSite();
    }
    return application.exec();
}

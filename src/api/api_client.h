#pragma once

#include "api/account_records.h"
#include "api/api_exception.h"
#include "api/ordered_json_object.h"
#include "api/practice_records.h"
#include "api/result_records.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;
class ReauthFlight;

// The program's only way to the service: every call goes through _send, which attaches the
// token, bounds the exchange in time, renews a refused token once (shared by all requests that
// meet the refusal together) and turns every failure into an ApiException.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    ApiClient(QString baseUrl, QString siteCode, QNetworkAccessManager *httpClient = nullptr,
        std::chrono::milliseconds timeLimit = std::chrono::seconds(30), QObject *parent = nullptr);
    ~ApiClient() override;

    // The most an answer may bring. The largest real one, the review of a 2,000-question test
    // from the stand-in service, is 2.0 MB (1.9 MB to start it); four times that leaves room
    // for longer questions, and a larger answer fails as the server's error.
    static constexpr qint64 answerSizeCap = 8 * 1024 * 1024;

    const QString &baseUrl() const;
    const QString &siteCode() const;
    std::optional<QString> accessToken() const;
    // How long one exchange may take.
    std::chrono::milliseconds timeLimit() const;
    void setAccessToken(std::optional<QString> token);

    // Obtains a new access token after the service refused the current one; true on success.
    // An ApiException it throws is what every request waiting for it then fails with.
    std::function<QCoro::Task<bool>()> onUnauthorized;

    QCoro::Task<TokenResponse> login(QString email, QString password);
    QCoro::Task<TokenResponse> demo();
    QCoro::Task<TokenResponse> refresh();
    QCoro::Task<MeResponse> me();
    QCoro::Task<SiteInfo> site();

    QCoro::Task<ProductSubjects> subjects(qint64 productId);
    QCoro::Task<StartedTest> startExercise(
        qint64 productId, QList<qint64> subjectIds, qint64 numberOfQuestions);
    QCoro::Task<StartedTest> startExam(
        qint64 productId, std::optional<qint64> mainSubjectId, bool hasTimer);

    QCoro::Task<ResultDetail> submit(StartedTest test, QHash<qint64, qint64> answers);
    QCoro::Task<QList<ResultSummary>> results(qint64 siteId);
    QCoro::Task<ResultDetail> result(qint64 userTestId);
    QCoro::Task<QList<Question>> review(qint64 userTestId);
    QCoro::Task<QList<Question>> redo(qint64 userTestId);
    QCoro::Task<> deleteResult(qint64 userTestId);

private:
    struct SendOptions
    {
        bool auth = true;
        std::optional<OrderedJsonObject> body;
        bool retried = false;
    };

    // A successful answer as it arrived, and the token its request carried.
    struct Delivered
    {
        QByteArray body;
        std::optional<QString> sentToken;
    };

    // What finally arrived over the wire.
    struct HttpAnswer
    {
        int status = 0;
        QString location;
        QByteArray body;
    };

    // The decoded answer: an object, a list, or null for none.
    QCoro::Task<QJsonValue> _send(QByteArray method, QString path, SendOptions options);
    // Through to a successful answer, renewing a refused token once; any failure throws.
    QCoro::Task<Delivered> _deliver(QByteArray method, QString path, SendOptions options);
    QNetworkRequest _request(const QByteArray &method, const QString &path,
        const std::optional<QString> &token, bool hasBody) const;
    QCoro::Task<HttpAnswer> _exchange(
        QByteArray method, QNetworkRequest request, std::optional<QByteArray> body);
    static ApiException _failure(const HttpAnswer &answer, const QJsonValue &decoded);
    QCoro::Task<bool> _reauthenticated();
    QCoro::Task<> _runReauthentication(std::shared_ptr<ReauthFlight> flight);
    template <typename Record>
    QCoro::Task<Record> _record(QByteArray method, QString path, SendOptions options);
    // An answer with encrypted questions, decoded, decrypted with the token sent and read by
    // `read` (which cleans the markup for the service's origin) away from the UI thread, which
    // only receives the finished record.
    template <typename Record>
    QCoro::Task<Record> _questionRecord(QByteArray method, QString path, SendOptions options,
        Record (*read)(const QJsonValue &answer, const QUrl &origin));
    QCoro::Task<QList<Question>> _questions(QString path);

    QString _baseUrl;
    QString _siteCode;
    QNetworkAccessManager *_httpClient;
    std::chrono::milliseconds _timeLimit;
    std::optional<QString> _accessToken;
    std::shared_ptr<ReauthFlight> _reauthInFlight;
};

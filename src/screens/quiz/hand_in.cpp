/*
 * Sorts the outcome of a hand-in by the service's failure code, words it for the student and
 * arranges a later retry. No failure means accepted, and a code not listed counts as still open,
 * so that an unknown failure does not end a run.
 */
#include "screens/quiz/hand_in.h"

#include <QCoreApplication>

#include <QNetworkInformation>

#include <memory>

HandInEnd handInEnd(const std::optional<OperationFailure> &failure)
{
    if (!failure)
        return HandInEnd::Accepted;
    if (failure->code == u"already_submitted")
        return HandInEnd::AlreadySubmitted;
    if (failure->code == u"time_up")
        return HandInEnd::Over;
    if (failure->code == u"invalid_attempt")
        return HandInEnd::Refused;
    return HandInEnd::StillOpen;
}

QString timeUpMessage()
{
    return QCoreApplication::translate("HandIn", "De tijd is om. Je examen wordt ingeleverd.");
}

QString handInEndMessage(const OperationFailure &failure, bool demo)
{
    // The demo has no scores to point to.
    if (handInEnd(failure) == HandInEnd::AlreadySubmitted && !demo)
        return QCoreApplication::translate(
            "HandIn", "Je antwoorden waren al ingeleverd. Je vindt je uitslag bij Scores.");
    return failure.message;
}

void retryWhenOnline(QObject *context, std::function<void()> retry)
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return;
    // The lambda must cut its own connection, which exists only once connect() has returned; both
    // share this holder, filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(QNetworkInformation::instance(),
        &QNetworkInformation::reachabilityChanged, context,
        [connection, retry = std::move(retry)](QNetworkInformation::Reachability reachability) {
            // Only changes are heard: if the network is online already, the retry waits until it
            // has gone and come back.
            if (reachability != QNetworkInformation::Reachability::Online)
                return;
            // Cut before the retry runs, so that a retry which arms itself again leaves just the
            // new connection.
            QObject::disconnect(*connection);
            retry();
        });
}

#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

// The state object that the navigator handed to a page in its properties; null when it
// handed none of this type.
template <typename State> State *openedScreen(const QVariantMap &properties)
{
    return properties.isEmpty() ? nullptr : qvariant_cast<State *>(properties.first());
}

// The same, from the arguments of one of the navigator's push or replace requests (a
// QSignalSpy's entry).
template <typename State> State *openedScreen(const QList<QVariant> &request)
{
    return openedScreen<State>(request.at(1).toMap());
}

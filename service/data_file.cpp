/*
 * Reads an embedded file as a JSON array and reports an unreadable one as a DataError.
 */
#include "data_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

DataError::DataError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QJsonArray readDataFile(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError("missing " + resourcePath);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON with an object at its root is refused too, so callers can iterate at once.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw DataError(resourcePath + ": " + error.errorString());
    return document.array();
}

#pragma once

#include <QJsonArray>
#include <QString>

#include <stdexcept>

// A sample data file that does not hold what the service expects: a fault of the build.
class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString &message);
};

// Reads one of the embedded sample data files, each a JSON array of objects.
QJsonArray readDataFile(const QString &resourcePath);

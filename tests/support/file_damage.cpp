/*
 * Puts a store's SQLite file, or the folder it lies in, into one chosen bad state and returns the
 * bytes the file then holds. Truncation, overwriting and a raised version change the file itself;
 * the two folder cases change only the folder's mode or owner. A failed write or version change
 * ends the program.
 */
#include "support/file_damage.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <unistd.h>

namespace {

// Someone else on the machine (tests run as root, who may give files away).
constexpr uid_t someoneElse = 12345;

void overwrite(const QString &path)
{
    QFile file(path);
    QByteArray bytes(16384, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(
        reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void markNewer(const QString &path, int schemaVersion)
{
    {
        // The connection is named after the path, and the inner block ends its handle before
        // removeDatabase(), which must not find the connection in use. With schemaVersion 3 the
        // file is marked 4.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        database.setDatabaseName(path);
        if (!database.open()
            || !QSqlQuery(
                QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion + 1), database)
                    .isActive())
            qFatal("cannot change %s", qPrintable(path));
    }
    QSqlDatabase::removeDatabase(path);
}

} // namespace

QByteArray damageFile(const QString &path, FileDamage damage, int schemaVersion)
{
    switch (damage) {
    case FileDamage::Truncated: {
        QFile file(path);
        file.resize(file.size() / 2);
        break;
    }
    case FileDamage::RandomBytes:
        overwrite(path);
        break;
    case FileDamage::NewerVersion:
        markNewer(path, schemaVersion);
        break;
    case FileDamage::ReadOnlyFolder:
        QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner);
        break;
    case FileDamage::FolderNotOurs:
        // A group of -1 leaves the group as it is. Changing the owner takes privileges; without
        // them the result is empty.
        if (::chown(QFile::encodeName(QFileInfo(path).path()).constData(), someoneElse, -1) != 0)
            return {};
        break;
    }
    QFile result(path);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

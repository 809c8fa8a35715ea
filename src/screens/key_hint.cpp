/*
 * Remembers that a key was used, in memory and, once keepIn has named a file, on disk. Without a
 * file noteKeyUsed changes memory alone, and the hint returns at the next start.
 */
#include "screens/key_hint.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString usedKey = QStringLiteral("keys/used");

} // namespace

QString KeyHint::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/veltora/key-hint.ini");
}

void KeyHint::keepIn(const QString &filePath)
{
    _filePath = filePath;
    // A missing entry reads as false.
    const bool used = QSettings(_filePath, QSettings::IniFormat).value(usedKey).toBool();
    if (used == _keyUsed)
        return;
    _keyUsed = used;
    Q_EMIT shownChanged();
}

void KeyHint::noteKeyUsed()
{
    if (_keyUsed)
        return;
    _keyUsed = true;
    if (!_filePath.isEmpty())
        QSettings(_filePath, QSettings::IniFormat).setValue(usedKey, true);
    Q_EMIT shownChanged();
}

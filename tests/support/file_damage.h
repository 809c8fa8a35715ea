#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// How a store's file is found damaged: cut short by a crash, overwritten, written by a newer
// version of the program, in a folder the program may not write, or in one left by another
// user (as a run with sudo leaves it).
enum class FileDamage { Truncated, RandomBytes, NewerVersion, ReadOnlyFolder, FolderNotOurs };
Q_DECLARE_METATYPE(FileDamage)

// Damages the SQLite file at `path`; `schemaVersion` is the version its program writes, which
// NewerVersion goes beyond. Returns what the file holds afterwards (empty when it could not be
// done).
QByteArray damageFile(const QString &path, FileDamage damage, int schemaVersion);

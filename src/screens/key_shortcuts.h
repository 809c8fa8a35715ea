#pragma once

#include "screens/key_table.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The keys of every page, from the key table, as the window's shortcuts take them.
class KeyShortcuts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList larger READ larger CONSTANT)
    Q_PROPERTY(QStringList smaller READ smaller CONSTANT)
    Q_PROPERTY(QStringList normalSize READ normalSize CONSTANT)
    Q_PROPERTY(QStringList showKeys READ showKeys CONSTANT)

public:
    using QObject::QObject;

    QStringList larger() const;
    QStringList smaller() const;
    QStringList normalSize() const;
    QStringList showKeys() const;
    // A button's tooltip with its key from the key table: "Volgende (→)".
    Q_INVOKABLE QString withKey(const QString &label, keys::Page page, keys::Action action) const;
};

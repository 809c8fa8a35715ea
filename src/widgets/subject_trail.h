#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The trail of a question's main subject and subject that SubjectCrumb shows: the names that
// are not blank, trimmed and joined by "  ›  ". With both names the main subject is drawn
// darker and heavier than the subject; a single name is muted.
class SubjectTrail : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QStringList keptNames(const QString &mainSubject, const QString &subject) const;
    Q_INVOKABLE QString text(const QString &mainSubject, const QString &subject) const;
    Q_INVOKABLE bool emphasizesMainSubject(
        const QString &mainSubject, const QString &subject) const;
    // The joined text as rich text with the emphasis applied and the names escaped.
    Q_INVOKABLE QString markup(const QString &mainSubject, const QString &subject) const;
};

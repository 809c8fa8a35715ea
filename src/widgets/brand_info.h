#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The build's brand as QML sees it: its texts, the packaged logo and mark, the shop page.
class BrandInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString headline READ headline CONSTANT)
    Q_PROPERTY(QString intro READ intro CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QUrl markSource READ markSource CONSTANT)
    Q_PROPERTY(QString orderUrl READ orderUrl CONSTANT)

public:
    using QObject::QObject;

    QString appTitle() const;
    QString headline() const;
    QString intro() const;
    QUrl logoSource() const;
    QUrl markSource() const;
    QString orderUrl() const;
};

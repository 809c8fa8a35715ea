#pragma once

#include "widgets/palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The theme as QML sees it: the palette by role, the two typefaces and the icon font, and the
// display text style. The window applies the Material settings (Main.qml).
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor brandRed MEMBER brandRed CONSTANT)
    Q_PROPERTY(QColor brightRed MEMBER brightRed CONSTANT)
    Q_PROPERTY(QColor darkRed MEMBER darkRed CONSTANT)
    Q_PROPERTY(QColor deepRed MEMBER deepRed CONSTANT)
    Q_PROPERTY(QColor redTint MEMBER redTint CONSTANT)
    Q_PROPERTY(QColor paleRed MEMBER paleRed CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor faintLine MEMBER faintLine CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor lightGreen MEMBER lightGreen CONSTANT)
    Q_PROPERTY(QColor errorRed MEMBER errorRed CONSTANT)
    Q_PROPERTY(QColor lightErrorRed MEMBER lightErrorRed CONSTANT)
    Q_PROPERTY(QColor paleErrorRed MEMBER paleErrorRed CONSTANT)
    Q_PROPERTY(QColor disabledContainer MEMBER disabledContainer CONSTANT)
    Q_PROPERTY(QColor disabledLabel MEMBER disabledLabel CONSTANT)
    Q_PROPERTY(QColor amber MEMBER amber CONSTANT)
    Q_PROPERTY(QColor lightAmber MEMBER lightAmber CONSTANT)
    Q_PROPERTY(QString bodyFamily MEMBER bodyFamily CONSTANT)
    Q_PROPERTY(QString displayFamily MEMBER displayFamily CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily CONSTANT)

public:
    using QObject::QObject;

    // The font of display text (headings, large figures), bold unless a weight is given. A
    // font carries no colour: `color` is there so that calls read like the text style they
    // stand for; the caller or DisplayText applies it.
    Q_INVOKABLE QFont display(int size, const QColor &color) const;
    Q_INVOKABLE QFont display(int size, const QColor &color, int weight) const;

    const QColor brandRed { palette::brandRed };
    const QColor brightRed { palette::brightRed };
    const QColor darkRed { palette::darkRed };
    const QColor deepRed { palette::deepRed };
    const QColor redTint { palette::redTint };
    const QColor paleRed { palette::paleRed };
    const QColor ink { palette::ink };
    const QColor textSecondary { palette::textSecondary };
    const QColor textMuted { palette::textMuted };
    const QColor line { palette::line };
    const QColor faintLine { palette::faintLine };
    const QColor pageBackground { palette::pageBackground };
    const QColor green { palette::green };
    const QColor lightGreen { palette::lightGreen };
    const QColor errorRed { palette::errorRed };
    const QColor lightErrorRed { palette::lightErrorRed };
    const QColor paleErrorRed { palette::paleErrorRed };
    const QColor disabledContainer = QColor::fromRgba(palette::disabledContainer);
    const QColor disabledLabel = QColor::fromRgba(palette::disabledLabel);
    const QColor amber { palette::amber };
    const QColor lightAmber { palette::lightAmber };
    const QString bodyFamily = QStringLiteral("Inter");
    const QString displayFamily = QStringLiteral("Bricolage Grotesque");
    const QString iconFamily = QStringLiteral("Material Icons");
};

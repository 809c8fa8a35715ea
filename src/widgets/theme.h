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
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor textOnColor MEMBER textOnColor CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor lightGreen MEMBER lightGreen CONSTANT)
    Q_PROPERTY(QColor errorRed MEMBER errorRed CONSTANT)
    Q_PROPERTY(QColor lightErrorRed MEMBER lightErrorRed CONSTANT)
    Q_PROPERTY(QColor paleErrorRed MEMBER paleErrorRed CONSTANT)
    Q_PROPERTY(QColor disabledContainer MEMBER disabledContainer CONSTANT)
    Q_PROPERTY(QColor disabledLabel MEMBER disabledLabel CONSTANT)
    Q_PROPERTY(QColor focusRing MEMBER focusRing CONSTANT)
    Q_PROPERTY(QColor amber MEMBER amber CONSTANT)
    Q_PROPERTY(QColor lightAmber MEMBER lightAmber CONSTANT)
    // Translucent layers: the dimming behind a dialog, the ripple of a press, a card's soft
    // shadow, the shadow that keeps white text readable on a photo, the veil over a busy page.
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor ripple MEMBER ripple CONSTANT)
    Q_PROPERTY(QColor rowRipple MEMBER rowRipple CONSTANT)
    Q_PROPERTY(QColor rippleOnColor MEMBER rippleOnColor CONSTANT)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow CONSTANT)
    Q_PROPERTY(QColor textShadow MEMBER textShadow CONSTANT)
    Q_PROPERTY(QColor busyVeil MEMBER busyVeil CONSTANT)
    Q_PROPERTY(QString bodyFamily MEMBER bodyFamily CONSTANT)
    Q_PROPERTY(QString displayFamily MEMBER displayFamily CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily CONSTANT)

public:
    using QObject::QObject;

    // The font of display text (headings, large figures), bold unless a weight is given. A
    // font carries no colour: `color` is there so that calls read like the text style they
    // stand for; the caller or DisplayText applies it.
    Q_INVOKABLE QFont display(qreal size, const QColor &color) const;
    Q_INVOKABLE QFont display(qreal size, const QColor &color, int weight) const;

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
    const QColor surface { palette::surface };
    const QColor textOnColor { palette::textOnColor };
    const QColor green { palette::green };
    const QColor lightGreen { palette::lightGreen };
    const QColor errorRed { palette::errorRed };
    const QColor lightErrorRed { palette::lightErrorRed };
    const QColor paleErrorRed { palette::paleErrorRed };
    const QColor disabledContainer = QColor::fromRgba(palette::disabledContainer);
    const QColor disabledLabel = QColor::fromRgba(palette::disabledLabel);
    const QColor focusRing { palette::focusRing };
    const QColor amber { palette::amber };
    const QColor lightAmber { palette::lightAmber };
    // The ink (as 0.08, 0.09, 0.16) and white at the opacity of each layer.
    const QColor scrim = QColor::fromRgbF(0.08f, 0.09f, 0.16f, 0.45f);
    const QColor ripple = QColor::fromRgbF(0.08f, 0.09f, 0.16f, 0.1f);
    const QColor rowRipple = QColor::fromRgbF(0.08f, 0.09f, 0.16f, 0.08f);
    const QColor rippleOnColor = QColor::fromRgbF(1, 1, 1, 0.2f);
    const QColor cardShadow = QColor::fromRgbF(0.08f, 0.09f, 0.16f, 0.04f);
    const QColor textShadow = QColor::fromRgbF(0, 0, 0, 0.3f);
    const QColor busyVeil = QColor::fromRgbF(1, 1, 1, 102 / 255.0f);
    const QString bodyFamily = QStringLiteral("Inter");
    const QString displayFamily = QStringLiteral("Bricolage Grotesque");
    const QString iconFamily = QStringLiteral("Material Icons");
};

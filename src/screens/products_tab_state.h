#pragma once

#include "screens/session_bound_state.h"

#include <QString>
#include <QVariantList>

// The products tab: the greeting on the header, the demo notice, and one card's worth of
// ready-made texts per product of the session, in the session's order.
class ProductsTabState : public SessionBoundState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString intro READ intro NOTIFY changed)
    Q_PROPERTY(bool demo READ demo NOTIFY changed)
    Q_PROPERTY(QString demoNotice READ demoNotice CONSTANT)
    Q_PROPERTY(QString orderLabel READ orderLabel CONSTANT)
    // Maps with productId, name, imageUrl ("" for none), details ("" for none), canDoExam.
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
    Q_PROPERTY(bool hasProducts READ hasProducts NOTIFY changed)

public:
    using SessionBoundState::SessionBoundState;

    QString heading() const;
    QString intro() const;
    bool demo() const;
    QString demoNotice() const;
    QString orderLabel() const;
    QVariantList products() const;
    bool hasProducts() const;

protected:
    void followSession() override;
};

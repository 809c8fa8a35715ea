#pragma once

#include <QAccessibleInterface>

// What a screen reader hears of a field that hides what is typed. Qt 6.4 keeps such a field's
// name empty on the accessibility bus (Orca says "password text. Wachtwoord."); this interface
// wraps Qt Quick's own for every text input and, for a password field without a name, answers
// the name its placeholder carries ("Wachtwoord, password text"). Everything else is Qt's.
class PasswordFieldAccessible : public QAccessibleInterface
{
public:
    // Puts the wrapping in front of Qt Quick's accessibility factory; once, before any window.
    static void install();

    explicit PasswordFieldAccessible(QAccessibleInterface *inner);
    ~PasswordFieldAccessible() override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

private:
    // The name it lacks: its placeholder, for a password field whose name is empty.
    QString _missingName() const;

    QAccessibleInterface *_inner;
};

#pragma once

#include <QAccessibleInterface>

// Qt Quick's accessible interface with what Qt 6.4 leaves out filled in: this interface
// wraps Qt Quick's own for every text input and every item with a `value` and, for a password
// field without a name, answers the name its placeholder carries (6.4 keeps it empty: Orca says
// "password text. Wachtwoord." instead of "Wachtwoord, password text"), and for a progress bar
// answers its value, `from` and `to` (6.4 gives a progress bar no value on the bus). Everything
// else is Qt's.
class FilledInAccessible : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    // Puts the wrapping in front of Qt Quick's accessibility factory; once, before any window.
    static void install();

    explicit FilledInAccessible(QAccessibleInterface *inner);
    ~FilledInAccessible() override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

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

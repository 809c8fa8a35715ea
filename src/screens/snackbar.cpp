#include "screens/snackbar.h"

QString Snackbar::text() const
{
    return _text;
}

int Snackbar::duration() const
{
    return 4000;
}

void Snackbar::show(const QString &text)
{
    // An empty text would read as "nothing shown" and stall the queue behind it.
    if (text.isEmpty())
        return;
    if (_text.isEmpty())
        _setText(text);
    else
        _waiting.enqueue(text);
}

void Snackbar::dismiss()
{
    // Passing through "" lets the host hide the old bar and time the next one afresh, even
    // when the next text is the same.
    _setText(QString());
    if (!_waiting.isEmpty())
        _setText(_waiting.dequeue());
}

void Snackbar::_setText(const QString &text)
{
    if (_text == text)
        return;
    _text = text;
    Q_EMIT textChanged();
}

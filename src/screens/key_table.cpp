/*
 * Ties keys on a page to actions through one fixed list of rows, and answers questions about it by
 * walking that list from the top. A plain key press goes through find(), which gives the action
 * and the key's place in its row; shortcuts that hold everywhere leave as text through
 * sequencesOf(). The other functions make texts for display. The order of rows and of keys within
 * a row matters, since the first match is taken.
 */
#include "screens/key_table.h"

#include <QKeySequence>

#include <algorithm>

namespace keys {

namespace {

// Both ends are included, so a key's offset from `first` is its place in the list: A to J gives
// ten entries, with C at 2. This relies on Qt numbering its letters and digits consecutively.
QList<QKeyCombination> span(Qt::Key first, Qt::Key last)
{
    QList<QKeyCombination> all;
    for (int key = first; key <= last; ++key)
        all << QKeyCombination(Qt::Key(key));
    return all;
}

QKeyCombination ctrl(Qt::Key key)
{
    return Qt::ControlModifier | key;
}

} // namespace

// Built on the first call and shared from then on. QT_TRANSLATE_NOOP only marks a text and leaves
// the Dutch source in the row; keysText() and whatText() look it up at each call, so the context
// here and there must stay the same.
const QList<Row> &table()
{
    // clang-format off
    static const QList<Row> rows {
        { Page::Quiz, Group::Answer, Action::Choose, span(Qt::Key_A, Qt::Key_J),
          "A–J", QT_TRANSLATE_NOOP("keys", "Kies het antwoord met die letter") },
        { Page::Quiz, Group::Answer, Action::Choose, span(Qt::Key_1, Qt::Key_9),
          "1–9", QT_TRANSLATE_NOOP("keys", "Kies het antwoord met dat nummer") },
        { Page::Quiz, Group::Answer, Action::Mark, { Qt::Key_M },
          "M", QT_TRANSLATE_NOOP("keys", "De vraag markeren of de markering weghalen") },
        { Page::Quiz, Group::Move, Action::Previous, { Qt::Key_Left, Qt::Key_PageUp },
          QT_TRANSLATE_NOOP("keys", "← of PageUp"), QT_TRANSLATE_NOOP("keys", "Naar de vorige vraag") },
        { Page::Quiz, Group::Move, Action::Next, { Qt::Key_Right, Qt::Key_PageDown },
          QT_TRANSLATE_NOOP("keys", "→ of PageDown"), QT_TRANSLATE_NOOP("keys", "Naar de volgende vraag") },
        { Page::Quiz, Group::Move, Action::First, { Qt::Key_Home },
          "Home", QT_TRANSLATE_NOOP("keys", "Naar de eerste vraag") },
        { Page::Quiz, Group::Move, Action::Last, { Qt::Key_End },
          "End", QT_TRANSLATE_NOOP("keys", "Naar de laatste vraag") },
        { Page::Quiz, Group::HandIn, Action::NextOrFinish, { Qt::Key_Return, Qt::Key_Enter },
          "Enter", QT_TRANSLATE_NOOP("keys", "Verder; na de laatste vraag inleveren") },
        { Page::Quiz, Group::Leave, Action::Leave, { Qt::Key_Escape },
          "Esc", QT_TRANSLATE_NOOP("keys", "De toets verlaten") },
        { Page::Review, Group::Scroll, Action::LineDown, { Qt::Key_Down },
          "↓", QT_TRANSLATE_NOOP("keys", "Een stukje omlaag") },
        { Page::Review, Group::Scroll, Action::LineUp, { Qt::Key_Up },
          "↑", QT_TRANSLATE_NOOP("keys", "Een stukje omhoog") },
        { Page::Review, Group::Scroll, Action::PageDown, { Qt::Key_PageDown, Qt::Key_Space },
          QT_TRANSLATE_NOOP("keys", "PageDown of spatie"), QT_TRANSLATE_NOOP("keys", "Een scherm omlaag") },
        { Page::Review, Group::Scroll, Action::PageUp, { Qt::Key_PageUp },
          "PageUp", QT_TRANSLATE_NOOP("keys", "Een scherm omhoog") },
        { Page::Review, Group::Scroll, Action::Top, { Qt::Key_Home },
          "Home", QT_TRANSLATE_NOOP("keys", "Naar het begin") },
        { Page::Review, Group::Scroll, Action::Bottom, { Qt::Key_End },
          "End", QT_TRANSLATE_NOOP("keys", "Naar het eind") },
        { Page::Everywhere, Group::TextSize, Action::Larger,
          { ctrl(Qt::Key_Plus), Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus,
            ctrl(Qt::Key_Equal) },
          "Ctrl + +", QT_TRANSLATE_NOOP("keys", "Grotere tekst") },
        { Page::Everywhere, Group::TextSize, Action::Smaller, { ctrl(Qt::Key_Minus) },
          "Ctrl + −", QT_TRANSLATE_NOOP("keys", "Kleinere tekst") },
        { Page::Everywhere, Group::TextSize, Action::NormalSize, { ctrl(Qt::Key_0) },
          "Ctrl + 0", QT_TRANSLATE_NOOP("keys", "Gewone tekstgrootte") },
        { Page::Everywhere, Group::Help, Action::ShowKeys, { Qt::Key_F1, Qt::Key_Question },
          QT_TRANSLATE_NOOP("keys", "F1 of ?"), QT_TRANSLATE_NOOP("keys", "Alle sneltoetsen") },
    };
    // clang-format on
    return rows;
}

// Rows for everywhere are no fallback for the other pages. On the quiz page C and 3 both give
// Choose with position 2; whether the question has that many answers is not known here.
std::optional<Pressed> find(Page page, int key)
{
    for (const Row &row : table()) {
        if (row.page != page)
            continue;
        // The combination is made without modifiers, so a plain plus does not match the row that
        // holds Ctrl with plus.
        const auto at = std::find(row.keys.begin(), row.keys.end(), QKeyCombination(Qt::Key(key)));
        if (at != row.keys.end())
            return Pressed { row.action, int(at - row.keys.begin()) };
    }
    return std::nullopt;
}

QStringList sequencesOf(Action action)
{
    QStringList sequences;
    for (const Row &row : table()) {
        if (row.page == Page::Everywhere && row.action == action) {
            // Portable text does not change with the platform or language: Ctrl with plus is
            // written "Ctrl++".
            for (const QKeyCombination &combination : row.keys)
                sequences << QKeySequence(combination).toString(QKeySequence::PortableText);
        }
    }
    return sequences;
}

QString withKey(const QString &label, Page page, Action action)
{
    for (const Row &row : table()) {
        if (row.page != page || row.action != action || row.keys.isEmpty())
            continue;
        // Only the first key is named, so Next shows the right arrow although PageDown does the
        // same. Putting another key first in the row changes the tooltip.
        const QKeyCombination key = row.keys.constFirst();
        // The arrows as the overview writes them; other keys by their usual short names.
        const QString name = key.key() == Qt::Key_Left ? QStringLiteral("←")
            : key.key() == Qt::Key_Right               ? QStringLiteral("→")
            : key.key() == Qt::Key_Return              ? QStringLiteral("Enter")
            : key.key() == Qt::Key_Escape              ? QStringLiteral("Esc")
                                          : QKeySequence(key).toString(QKeySequence::NativeText);
        // Both values go into one arg() call, so a "%2" inside the label would not be taken for a
        // placeholder.
        return QStringLiteral("%1 (%2)").arg(label, name);
    }
    return label;
}

QString groupTitle(Group group)
{
    // Without a default, a compiler that checks switches over enums can report a group that has no
    // title; a value outside the enum gives an empty string.
    switch (group) {
    case Group::Answer:
        return QCoreApplication::translate("keys", "Antwoord kiezen");
    case Group::Move:
        return QCoreApplication::translate("keys", "Bewegen");
    case Group::HandIn:
        return QCoreApplication::translate("keys", "Verder en inleveren");
    case Group::Leave:
        return QCoreApplication::translate("keys", "Verlaten");
    case Group::Scroll:
        return QCoreApplication::translate("keys", "Scrollen");
    case Group::TextSize:
        return QCoreApplication::translate("keys", "Tekstgrootte");
    case Group::Help:
        return QCoreApplication::translate("keys", "Hulp");
    }
    return {};
}

QString keysText(const Row &row)
{
    return QCoreApplication::translate("keys", row.keysText);
}

QString whatText(const Row &row)
{
    return QCoreApplication::translate("keys", row.what);
}

} // namespace keys

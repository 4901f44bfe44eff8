/*
 * Builds the rows of the overview of keys from what the main window holds. The order of filling is
 * fixed: first the window's own actions, then the items of every menu below it, then every
 * TVeskButton, then the three board commands. TSammlung merges calls by command name. A command's
 * keys come from its first call only, so an action's shortcuts win over a later button that passes
 * none, and each later call can only add a place. Rows that end with no place are marked as
 * reachable by keys alone.
 */
#include "Tastenliste.h"

#include "Kopfleiste.h"
#include "Seitenleiste.h"
#include "Spielbrett.h"
#include "VeskButton.h"
#include "Zugang.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

QString Tastenname(Qt::Key taste)
{
    switch (taste) {
    // Keys whose portable Qt name would not read as German get their own words here.
    case Qt::Key_Space:
        return QStringLiteral("Leertaste");
    case Qt::Key_Return:
        return QStringLiteral("Eingabetaste");
    case Qt::Key_Enter:
        return QStringLiteral("Enter (Ziffernblock)");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    default:
        // Any other key keeps Qt's portable name, such as "F1" or "N".
        return QKeySequence(taste).toString(QKeySequence::PortableText);
    }
}

QString Kombinationstext(QKeyCombination kombination)
{
    // The fixed order puts Ctrl before Alt before Shift, whatever the bits: Ctrl+Shift+Z gives
    // "Strg + Umschalt + Z".
    const std::pair<Qt::KeyboardModifier, const char*> umschalter[] = {
        {Qt::ControlModifier, "Strg"}, {Qt::AltModifier, "Alt"}, {Qt::ShiftModifier, "Umschalt"}};
    QStringList teile;
    for (const auto& [bit, name] : umschalter)
        if (kombination.keyboardModifiers() & bit)
            teile << QLatin1String(name);
    teile << Tastenname(kombination.key());
    return teile.join(QStringLiteral(" + "));
}

QString Ohne_Kuerzelzeichen(const QString& text) { return Gelesener_Text({}, text, true); }

// The rows collected so far, one per command name, in the order they came.
class TSammlung {
public:
    void Befehl(const QString& name, const QList<QKeySequence>& tasten, const QString& ort = {})
    {
        // Rows are matched by exact command name, by a linear search.
        auto zeile = std::find_if(Zeilen.begin(), Zeilen.end(), [&](const auto& z) { return z.Befehl == name; });
        if (zeile == Zeilen.end())
            zeile = Zeilen.insert(Zeilen.end(), {name, Tasten_Text(tasten), {}});
        // Splitting on ", " keeps a place from being added twice, for example when two items of
        // the same menu share one name.
        if (!ort.isEmpty() && !zeile->Ort.split(QStringLiteral(", ")).contains(ort))
            zeile->Ort += (zeile->Ort.isEmpty() ? QString() : QStringLiteral(", ")) + ort;
    }

    QList<TTastenbefehl> Zeilen;
};

// "Menü" for the pop-up menu, "Menü › Hilfe" for its submenu.
QString Menuepfad(const QMenu& menue)
{
    // A submenu's parent is its menu, so the path grows one title per level: the submenu "Hilfe"
    // of the pop-up gives "Menü › Hilfe".
    const auto* ueber = qobject_cast<const QMenu*>(menue.parent());
    return ueber ? Menuepfad(*ueber) + QStringLiteral(" › ") + Ohne_Kuerzelzeichen(menue.title())
                 : QStringLiteral("Menü");
}

QString Knopfort(const TVeskButton& knopf)
{
    // Only the direct parent is looked at; a button elsewhere adds no place.
    if (qobject_cast<const TSeitenleiste*>(knopf.parent()))
        return QStringLiteral("Seitenleiste");
    if (qobject_cast<const TKopfleiste*>(knopf.parent()))
        return QStringLiteral("Titelleiste");
    return {};
}

// A button bound to an action is named by it; the others by the name a screen reader reads, since
// some show only a symbol.
QString Knopfname(const TVeskButton& knopf)
{
    if (knopf.Action())
        return Ohne_Kuerzelzeichen(knopf.Action()->text());
    // A non-empty accessible name is used as it stands, without removing a mnemonic mark.
    return knopf.accessibleName().isEmpty() ? Ohne_Kuerzelzeichen(knopf.Caption()) : knopf.accessibleName();
}

template <std::size_t N>
QList<QKeySequence> Folgen(const std::array<Qt::Key, N>& tasten)
{
    return QList<QKeySequence>(tasten.begin(), tasten.end());
}

} // namespace

QString Tasten_Text(const QList<QKeySequence>& tasten)
{
    // Matches only the exact keys of Markentasten in the same order; an empty list gives an empty
    // text.
    if (tasten == Folgen(Markentasten))
        return QStringLiteral("Pfeiltasten");
    QStringList texte;
    // Each key of a sequence of several keys is listed with a comma, like separate keys.
    for (const QKeySequence& folge : tasten)
        for (int i = 0; i < folge.count(); ++i)
            texte << Kombinationstext(folge[i]);
    return texte.join(QStringLiteral(", "));
}

QList<TTastenbefehl> Tastenliste(const QWidget& hauptfenster)
{
    TSammlung sammlung;
    // Actions of the window itself carry no place, and get one only from a menu item or button
    // with the same name.
    for (const QAction* aktion : hauptfenster.actions())
        sammlung.Befehl(Ohne_Kuerzelzeichen(aktion->text()), aktion->shortcuts());
    // Separators and entries that open a submenu are skipped; the submenus are found here on their
    // own, since they are children too.
    for (const QMenu* menue : hauptfenster.findChildren<QMenu*>())
        for (const QAction* eintrag : menue->actions())
            if (!eintrag->isSeparator() && !eintrag->menu())
                sammlung.Befehl(Ohne_Kuerzelzeichen(eintrag->text()), eintrag->shortcuts(), Menuepfad(*menue));
    // Buttons pass no keys, so a button whose name matches no earlier row shows an empty key text.
    for (const TVeskButton* knopf : hauptfenster.findChildren<TVeskButton*>())
        sammlung.Befehl(Knopfname(*knopf), {}, Knopfort(*knopf));
    const QString brett = QStringLiteral("Spielfeld");
    sammlung.Befehl(QStringLiteral("Marke bewegen"), Folgen(Markentasten), brett);
    sammlung.Befehl(QStringLiteral("Stein unter der Marke anklicken"), Folgen(Klicktasten), brett);
    sammlung.Befehl(QStringLiteral("Auswahl aufheben"), Folgen(Abbruchtasten), brett);
    for (TTastenbefehl& zeile : sammlung.Zeilen)
        if (zeile.Ort.isEmpty())
            zeile.Ort = QStringLiteral("nur über die Tasten");
    return sammlung.Zeilen;
}

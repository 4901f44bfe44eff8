// The overview's rows as the main window gives them: every action with a shortcut and its keys,
// the places the player finds each command, and the keys in German notation.
#include "Tastenliste.h"

#include "Morvanek_U.h"
#include "Zugang.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A real main window is built over a theme in a temporary folder, and the rows are taken from it
// once. The declaration order makes the folder, theme and game control exist before the window.
class TastenlisteTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    TThema Thema{Ordner.path()};
    TSpielsteuerung Spielsteuerung;
    TFMorvanek Fenster{Thema, Spielsteuerung};
    QList<TTastenbefehl> Liste = Tastenliste(Fenster);

    // Returns the first row with that command name, or null if there is none. The pointer points
    // into Liste.
    const TTastenbefehl* Zeile(const QString& befehl) const
    {
        const auto zeile = std::find_if(Liste.begin(), Liste.end(), [&](const auto& z) { return z.Befehl == befehl; });
        return zeile == Liste.end() ? nullptr : &*zeile;
    }
};

TEST_F(TastenlisteTest, EveryActionWithAShortcutAppearsWithItsKeys)
{
    int mit_tasten = 0;
    for (const QAction* aktion : Fenster.actions()) {
        if (aktion->shortcuts().isEmpty())
            continue;
        ++mit_tasten;
        // The row is looked up by the action's text as Gelesener_Text gives it. Its keys must
        // match what Tasten_Text makes of the action's shortcuts.
        const TTastenbefehl* zeile = Zeile(Gelesener_Text({}, aktion->text(), true));
        ASSERT_NE(zeile, nullptr) << aktion->text().toStdString();
        EXPECT_EQ(zeile->Tasten, Tasten_Text(aktion->shortcuts())) << aktion->text().toStdString();
        EXPECT_FALSE(zeile->Tasten.isEmpty());
    }
    // The lower bound keeps the test from passing when the window has few or no actions with
    // shortcuts.
    EXPECT_GE(mit_tasten, 10);
}

TEST_F(TastenlisteTest, NamesEachCommandOnceWithItsKeysAndItsPlaces)
{
    // clang-format off
    const TTastenbefehl erwartet[] = {
        {"neues Spielfeld", "Strg + N", "Menü, Seitenleiste"},
        {"Wiederherstellen", "Strg + Y, Strg + Umschalt + Z", "Menü"},
        {"Fenster Originalgröße", "Strg + O", "nur über die Tasten"},
        {"Programmhinweise", "F1", "Menü › Hilfe, Seitenleiste"},
        {"Tastenkürzel", "Strg + F1", "Menü › Hilfe"},
        {"Beenden", "", "Menü, Seitenleiste"},
        {"Minimieren", "", "Titelleiste"},
        {"nächster Steinsatz", "", "Seitenleiste"},
        {"Marke bewegen", "Pfeiltasten", "Spielfeld"},
        {"Stein unter der Marke anklicken", "Leertaste, Eingabetaste, Enter (Ziffernblock)", "Spielfeld"},
        {"Auswahl aufheben", "Esc", "Spielfeld"},
    };
    // clang-format on
    for (const TTastenbefehl& zeile : erwartet) {
        const TTastenbefehl* gefunden = Zeile(zeile.Befehl);
        ASSERT_NE(gefunden, nullptr) << zeile.Befehl.toStdString();
        EXPECT_EQ(*gefunden, zeile) << gefunden->Tasten.toStdString() << " | " << gefunden->Ort.toStdString();
    }
    // Every command name appears exactly once in the whole list, not only those expected above.
    for (const TTastenbefehl& zeile : Liste) {
        const auto gleich = [&](const TTastenbefehl& z) { return z.Befehl == zeile.Befehl; };
        EXPECT_EQ(std::count_if(Liste.begin(), Liste.end(), gleich), 1) << zeile.Befehl.toStdString();
    }
}

// Several sequences are joined with ", ". The four arrow keys together become "Pfeiltasten", but
// one arrow alone keeps its own name. An empty list gives an empty string.
TEST(TastenText, WritesKeysInGermanNotation)
{
    const struct {
        QList<QKeySequence> Tasten;
        const char* Text;
    } faelle[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_N)}, "Strg + N"},
        {{QKeySequence(Qt::Key_F1)}, "F1"},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "Strg + Umschalt + Z"},
        {{QKeySequence(Qt::ALT | Qt::Key_F4)}, "Alt + F4"},
        {{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::Key_Escape)}, "Strg + Y, Esc"},
        {{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up),
          QKeySequence(Qt::Key_Down)},
         "Pfeiltasten"},
        {{QKeySequence(Qt::Key_Left)}, "Left"},
        {{QKeySequence(Qt::Key_Space)}, "Leertaste"},
        {{}, ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Tasten_Text(fall.Tasten), QString::fromUtf8(fall.Text)) << fall.Text;
}

} // namespace

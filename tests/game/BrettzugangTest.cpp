// The board as a screen reader reads it: a table of named cells, the highlight as their
// selection, the keyboard cursor as their focus, and the announcements of what each move changed.

#include "Brettzugang.h"

#include "../engine/Steinwahl.h"
#include "Ansage.h"
#include "Spielbrett.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr std::uint32_t Startwert = 20261217;
constexpr int Zellenanzahl = Spaltenanzahl * Zeilenanzahl;

// What the table shows of each cell, by its index: the name and whether it is selected.
struct TAnblick {
    std::vector<QString> Namen;
    std::vector<bool> Markiert;
};

std::set<int> Abweichende(const std::vector<QString>& vorher, const std::vector<QString>& nachher)
{
    std::set<int> zellen;
    for (int i = 0; i < Zellenanzahl; ++i)
        if (vorher[std::size_t(i)] != nachher[std::size_t(i)])
            zellen.insert(i);
    return zellen;
}

// The cells selected afterwards that were not selected before.
std::set<int> Hinzugekommene(const std::vector<bool>& vorher, const std::vector<bool>& nachher)
{
    std::set<int> zellen;
    for (int i = 0; i < Zellenanzahl; ++i)
        if (!vorher[std::size_t(i)] && nachher[std::size_t(i)])
            zellen.insert(i);
    return zellen;
}

int Index(TZelle zelle) { return zelle.Zeile * Spaltenanzahl + zelle.Spalte; }

// A shown window with the board of a seeded game, which has the keyboard, and a field beside it
// to take the keyboard away. The announcements are recorded from the first board on.
class Brettzugang : public ::testing::Test {
protected:
    void SetUp() override
    {
        Steuerung.Zufall_Setzen(Startwert);
        Brett = new TSpielbrett(Bilder, Steuerung, &Fenster);
        Brett->setGeometry(0, 0, Spielfeldbreite, Spielfeldhoehe);
        Daneben = new QLineEdit(&Fenster);
        Daneben->move(0, Spielfeldhoehe);
        // Away from the screen's corner, so that a place on the board and on the screen differ.
        Fenster.setGeometry(100, 60, Spielfeldbreite, Spielfeldhoehe + 40);
        Fenster.show();
        Fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster));
        Brett->setFocus();
        Mithoeren();
        Steuerung.Neues_Spielfeld();
    }

    // Records the announcements about the board from now on.
    void Mithoeren()
    {
        Meldungen.clear();
        Ansageempfaenger_Setzen([this](QAccessibleEvent& ereignis) {
            if (ereignis.object() == Brett)
                Meldungen.push_back({ereignis.type(), ereignis.child()});
        });
    }

    void TearDown() override { Ansageempfaenger_Setzen({}); }

    QAccessibleInterface& Tabelle() const
    {
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(Brett);
        EXPECT_NE(tabelle, nullptr);
        return *tabelle;
    }

    QAccessibleInterface* Zelle(TZelle zelle) const
    {
        return Tabelle().tableInterface()->cellAt(zelle.Zeile, zelle.Spalte);
    }

    TAnblick Anblick() const
    {
        TAnblick anblick;
        for (int i = 0; i < Zellenanzahl; ++i) {
            QAccessibleInterface* zelle = Tabelle().child(i);
            anblick.Namen.push_back(zelle->text(QAccessible::Name));
            anblick.Markiert.push_back(zelle->state().selected);
        }
        return anblick;
    }

    // The cells of the announcements of one kind since the list was last emptied.
    std::set<int> Gemeldete(QAccessible::Event art) const
    {
        std::set<int> zellen;
        for (const auto& [meldung, zelle] : Meldungen)
            if (meldung == art)
                zellen.insert(zelle);
        return zellen;
    }

    // A left click on the middle of the cell, which also puts the cursor there.
    void Klicken(TZelle zelle) const
    {
        QTest::mouseClick(Brett, Qt::LeftButton, {}, Zellrechteck(zelle.Spalte, zelle.Zeile, Brett->size()).center());
    }

    TSpielsteuerung Steuerung;
    TSteinbilder Bilder;
    QWidget Fenster;
    TSpielbrett* Brett = nullptr;
    QLineEdit* Daneben = nullptr;
    std::vector<std::pair<QAccessible::Event, int>> Meldungen;
};

TEST_F(Brettzugang, TheBoardIsATableOfFifteenRowsAndTwentyThreeColumnsNamedSpielfeld)
{
    QAccessibleInterface& tabelle = Tabelle();
    EXPECT_EQ(tabelle.role(), QAccessible::Table);
    EXPECT_EQ(tabelle.text(QAccessible::Name), QStringLiteral("Spielfeld"));
    QAccessibleTableInterface* tafel = tabelle.tableInterface();
    ASSERT_NE(tafel, nullptr);
    EXPECT_EQ(tafel->rowCount(), 15);
    EXPECT_EQ(tafel->columnCount(), 23);
    EXPECT_EQ(tabelle.childCount(), 345);
    EXPECT_EQ(tafel->columnDescription(4), QStringLiteral("Spalte 5"));
    EXPECT_EQ(tafel->rowDescription(2), QStringLiteral("Zeile 3"));

    // The children count row by row, and each cell knows its place and its table.
    for (const TZelle ecke : {TZelle{0, 0}, TZelle{22, 0}, TZelle{0, 14}, TZelle{22, 14}, TZelle{4, 2}}) {
        QAccessibleInterface* zelle = Zelle(ecke);
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(zelle, tabelle.child(Index(ecke)));
        EXPECT_EQ(tabelle.indexOfChild(zelle), Index(ecke));
        EXPECT_EQ(zelle->role(), QAccessible::Cell);
        EXPECT_EQ(zelle->parent(), &tabelle);
        QAccessibleTableCellInterface* ort = zelle->tableCellInterface();
        ASSERT_NE(ort, nullptr);
        EXPECT_EQ(ort->columnIndex(), ecke.Spalte);
        EXPECT_EQ(ort->rowIndex(), ecke.Zeile);
        EXPECT_EQ(ort->table(), &tabelle);
    }
    EXPECT_EQ(tafel->cellAt(15, 0), nullptr);
    EXPECT_EQ(tafel->cellAt(0, 23), nullptr);
    EXPECT_EQ(tabelle.child(345), nullptr);
}

TEST_F(Brettzugang, EachCellIsNamedByTheColourOfItsStoneHighlightedOrNot)
{
    // The plain stones, the highlighted ones, the empty cell.
    // clang-format off
    const std::map<std::uint8_t, QString> namen = {
        {1, "Blau"}, {2, "Gelb"}, {3, "Grün"}, {4, "Lila"}, {5, "Rot"},
        {6, "Blau"}, {7, "Gelb"}, {8, "Grün"}, {9, "Lila"}, {10, "Rot"},
        {Leer, "leer"}};
    // clang-format on
    const TZelle gruppe = *Gruppenstein<TZelle>(Steuerung.Regeln());
    std::set<std::uint8_t> gesehen;
    // The dealt board, its group highlighted, and the board after the group went.
    for (int zug = 0; zug < 3; ++zug) {
        for (int i = 0; i < Zellenanzahl; ++i) {
            const TZelle zelle{i % Spaltenanzahl, i / Spaltenanzahl};
            const std::uint8_t code = Steuerung.Regeln().Code(zelle.Spalte, zelle.Zeile);
            gesehen.insert(code);
            EXPECT_EQ(Tabelle().child(i)->text(QAccessible::Name), namen.at(code))
                << "cell " << zelle.Spalte << ", " << zelle.Zeile << " code " << int(code);
        }
        Klicken(gruppe);
    }
    for (std::uint8_t code : {1, 2, 3, 4, 5, int(Leer)})
        EXPECT_TRUE(gesehen.count(code)) << "no cell held code " << int(code);
    EXPECT_TRUE(std::any_of(gesehen.begin(), gesehen.end(), Ist_Markiert)) << "no highlighted cell was read";
}

TEST_F(Brettzugang, AHighlightedGroupIsSelectedAndItsCellsTellItsPoints)
{
    const TZelle gruppe = *Gruppenstein<TZelle>(Steuerung.Regeln());
    Klicken(gruppe);
    const TSpielregeln& regeln = Steuerung.Regeln();
    ASSERT_GE(regeln.Auswahl(), 3);
    const QString punkte = QStringLiteral(", Gruppe für %1 Punkte").arg(regeln.Auswahl());

    int markiert = 0;
    for (int i = 0; i < Zellenanzahl; ++i) {
        const TZelle zelle{i % Spaltenanzahl, i / Spaltenanzahl};
        const bool soll = Ist_Markiert(regeln.Code(zelle.Spalte, zelle.Zeile));
        markiert += soll;
        QAccessibleInterface* zugang = Tabelle().child(i);
        EXPECT_EQ(zugang->state().selected, soll) << zelle.Spalte << ", " << zelle.Zeile;
        EXPECT_EQ(zugang->tableCellInterface()->isSelected(), soll);
        const QString ort = QStringLiteral("Spalte %1, Zeile %2").arg(zelle.Spalte + 1).arg(zelle.Zeile + 1);
        EXPECT_EQ(zugang->text(QAccessible::Description), soll ? ort + punkte : ort);
    }
    QAccessibleTableInterface& tafel = *Tabelle().tableInterface();
    EXPECT_EQ(tafel.selectedCellCount(), markiert);
    EXPECT_EQ(tafel.selectedCells().size(), markiert);
    EXPECT_TRUE(tafel.selectedCells().contains(Zelle(gruppe)));

    QTest::keyClick(Brett, Qt::Key_Escape);
    EXPECT_EQ(tafel.selectedCellCount(), 0);
    EXPECT_FALSE(Zelle(gruppe)->state().selected);
}

TEST_F(Brettzugang, TheCursorsCellHasTheFocusWhileTheBoardHasTheKeyboard)
{
    ASSERT_TRUE(Brett->hasFocus());
    const auto fokussierte = [this] {
        std::set<int> zellen;
        for (int i = 0; i < Zellenanzahl; ++i)
            if (Tabelle().child(i)->state().focused)
                zellen.insert(i);
        return zellen;
    };
    QTest::keyClick(Brett, Qt::Key_Left);
    QTest::keyClick(Brett, Qt::Key_Up);
    const TZelle marke{Mittelspalte - 1, Letzte_Zeile - 1};
    ASSERT_EQ(Brett->Marke(), marke);
    EXPECT_EQ(fokussierte(), std::set<int>{Index(marke)});
    EXPECT_EQ(Tabelle().focusChild(), Zelle(marke));
    EXPECT_EQ(Gemeldete(QAccessible::Focus), (std::set<int>{Index({Mittelspalte - 1, Letzte_Zeile}), Index(marke)}));

    // With the keyboard elsewhere no cell has the focus, and the cursor moves unannounced.
    Daneben->setFocus();
    ASSERT_FALSE(Brett->hasFocus());
    Meldungen.clear();
    Brett->Marke_Setzen({3, 3});
    EXPECT_EQ(fokussierte(), std::set<int>{});
    EXPECT_EQ(Tabelle().focusChild(), nullptr);
    EXPECT_EQ(Gemeldete(QAccessible::Focus), std::set<int>{});
}

TEST_F(Brettzugang, EachMoveAnnouncesTheCellsWhoseNameOrSelectionItChanged)
{
    const TZelle gruppe = *Gruppenstein<TZelle>(Steuerung.Regeln());
    struct TSchritt {
        const char* Name;
        std::function<void()> Tun;
    };
    const TSchritt schritte[] = {
        {"highlight", [&] { Klicken(gruppe); }},
        {"removal", [&] { Klicken(gruppe); }},
        {"take-back", [&] { Steuerung.Zug_Zuruecknehmen(); }},
        {"redo", [&] { Steuerung.Zug_Wiederherstellen(); }},
        {"new board", [&] { Steuerung.Neues_Spielfeld(); }},
    };
    for (const TSchritt& schritt : schritte) {
        const TAnblick vorher = Anblick();
        Meldungen.clear();
        schritt.Tun();
        const TAnblick nachher = Anblick();
        const std::set<int> hinzu = Hinzugekommene(vorher.Markiert, nachher.Markiert);
        const std::set<int> weg = Hinzugekommene(nachher.Markiert, vorher.Markiert);
        EXPECT_FALSE(hinzu.empty() && weg.empty() && Abweichende(vorher.Namen, nachher.Namen).empty()) << schritt.Name;
        EXPECT_EQ(Gemeldete(QAccessible::NameChanged), Abweichende(vorher.Namen, nachher.Namen)) << schritt.Name;
        EXPECT_EQ(Gemeldete(QAccessible::SelectionAdd), hinzu) << schritt.Name;
        EXPECT_EQ(Gemeldete(QAccessible::SelectionRemove), weg) << schritt.Name;
        // The cursor stands on the clicked stone, whose points come and go with its highlight.
        const bool punkte_neu = hinzu.count(Index(gruppe)) || weg.count(Index(gruppe));
        EXPECT_EQ(Gemeldete(QAccessible::DescriptionChanged),
                  punkte_neu ? std::set<int>{Index(gruppe)} : std::set<int>{})
            << schritt.Name;
    }
}

TEST_F(Brettzugang, ACellLiesWhereTheStretchedBoardShowsIt)
{
    Brett->resize(1000, 600);
    for (const TZelle zelle : {TZelle{0, 0}, TZelle{22, 14}, TZelle{7, 4}}) {
        const QRect feld = Zellrechteck(zelle.Spalte, zelle.Zeile, Brett->size());
        EXPECT_EQ(Zelle(zelle)->rect(), QRect(Brett->mapToGlobal(feld.topLeft()), feld.size()));
        const QPoint mitte = Brett->mapToGlobal(feld.center());
        EXPECT_EQ(Tabelle().childAt(mitte.x(), mitte.y()), Zelle(zelle));
    }
    // The cells are 43 pixels wide by the rounded grid: the last pixels lie beyond column 22.
    const QPoint rand = Brett->mapToGlobal(QPoint(995, 10));
    EXPECT_EQ(Tabelle().childAt(rand.x(), rand.y()), nullptr);
}

// While nobody listens the board works nothing out: what it tells the first listener is all that
// changed since it last told anyone, even on a redraw that changes no cell.
TEST_F(Brettzugang, NobodyListeningCostsNoWorkAndTheNextListenerHearsWhatChangedMeanwhile)
{
    const TAnblick vorher = Anblick();
    Ansageempfaenger_Setzen({});
    ASSERT_FALSE(QAccessible::isActive());
    const TZelle gruppe = *Gruppenstein<TZelle>(Steuerung.Regeln());
    Klicken(gruppe);
    Klicken(gruppe);
    const TAnblick nachher = Anblick();
    ASSERT_FALSE(Abweichende(vorher.Namen, nachher.Namen).empty());

    Mithoeren();
    Brett->Alles_Zeigen();
    EXPECT_EQ(Gemeldete(QAccessible::NameChanged), Abweichende(vorher.Namen, nachher.Namen));
}

} // namespace

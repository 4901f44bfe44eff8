// What a screen reader finds in the optimised program over AT-SPI, in a D-Bus session of the
// test's own with the accessibility bus: the named push buttons, the labels with their text, and
// the board as a table of 345 cells named by their colours, before and after a group is removed
// by two clicks on the screen.

#include "XProgramm.h"

#include "Spielregeln.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <iostream>
#include <map>

namespace {

// The reader's python and its modules are Debian's (python3-pyatspi), whatever python3 is first
// on the path.
const QString Python = QStringLiteral("/usr/bin/python3");

const std::map<QString, std::uint8_t> Codes = {{"Blau", Blau}, {"Gelb", Gelb}, {"Grün", Gruen},
                                               {"Lila", Lila}, {"Rot", Rot},   {"leer", Leer}};

// The board as the tree shows it: each cell's name, selection and place on the screen, row by row.
struct TTafel {
    QStringList Namen;
    QSet<int> Markiert;
    QList<QRect> Orte;
    int Zeilen = 0;
    int Spalten = 0;
};

TTafel Tafel_Lesen(const QJsonObject& tabelle)
{
    TTafel tafel;
    tafel.Zeilen = tabelle["zeilen"].toInt();
    tafel.Spalten = tabelle["spalten"].toInt();
    const QJsonArray zellen = tabelle["zellen"].toArray();
    for (int i = 0; i < zellen.size(); ++i) {
        const QJsonArray zelle = zellen[i].toArray();
        tafel.Namen << zelle[0].toString();
        if (zelle[1].toBool())
            tafel.Markiert << i;
        const QJsonArray ort = zelle[2].toArray();
        tafel.Orte << QRect(ort[0].toInt(), ort[1].toInt(), ort[2].toInt(), ort[3].toInt());
    }
    return tafel;
}

QStringList Texte(const QJsonValue& liste)
{
    QStringList texte;
    for (const QJsonValue& text : liste.toArray())
        if (!text.toString().isEmpty())
            texte << text.toString();
    return texte;
}

// Whether the side panel's labels show the count of each colour on the board.
void Zaehlt_Jede_Farbe(const QStringList& labels, const TTafel& tafel)
{
    for (const QString& farbe : QStringList{"Blau", "Gelb", "Grün", "Lila", "Rot"})
        EXPECT_TRUE(labels.contains(QString::number(tafel.Namen.count(farbe))))
            << farbe.toStdString() << " " << tafel.Namen.count(farbe) << " not in " << labels.join(", ").toStdString();
}

// The group of the cell as the names show it: the cells of its colour reached through neighbours.
QSet<int> Gruppe(const TTafel& tafel, int start)
{
    QSet<int> gruppe{start};
    QList<int> offen{start};
    while (!offen.isEmpty()) {
        const int i = offen.takeLast();
        const int s = i % Spaltenanzahl;
        const int z = i / Spaltenanzahl;
        for (const auto& [ds, dz] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
            const int n = (z + dz) * Spaltenanzahl + s + ds;
            if (TSpielregeln::Auf_Dem_Feld(s + ds, z + dz) && tafel.Namen[n] == tafel.Namen[i] && !gruppe.contains(n)) {
                gruppe << n;
                offen << n;
            }
        }
    }
    return gruppe;
}

// What the engine makes of the board before the removal, with the group highlighted, when the group
// goes: the cells' names after it, row by row.
QStringList Nach_Der_Entfernung(const TTafel& tafel, int zelle)
{
    TSpielstand stand{};
    for (int i = 0; i < tafel.Namen.size(); ++i) {
        const std::uint8_t code = Codes.at(tafel.Namen[i]);
        stand.Feld[i % Spaltenanzahl][i / Spaltenanzahl] =
            tafel.Markiert.contains(i) ? std::uint8_t(code + Markiert_Versatz) : code;
    }
    stand.Erste_Spalte = 0;
    stand.Letzte_Spalte = Spaltenanzahl - 1;
    TSpielregeln regeln;
    regeln.Stand_Setzen(stand);
    regeln.Gruppe_Entfernen(zelle % Spaltenanzahl, zelle / Spaltenanzahl);
    QStringList namen;
    for (int i = 0; i < tafel.Namen.size(); ++i)
        for (const auto& [name, code] : Codes)
            if (code == regeln.Code(i % Spaltenanzahl, i / Spaltenanzahl))
                namen << name;
    return namen;
}

class ZugangsbaumTest : public TXTest {
protected:
    void SetUp() override
    {
        for (const char* werkzeug : {"dbus-run-session", "/usr/libexec/at-spi-bus-launcher"})
            if (QStandardPaths::findExecutable(werkzeug).isEmpty())
                GTEST_SKIP() << werkzeug << " is not installed";
        if (QProcess::execute(Python, {"-c", "import pyatspi"}) != 0)
            GTEST_SKIP() << "python3-pyatspi is not installed";
        TXTest::SetUp();
    }

    // The end of its input ends the reader, the program and the D-Bus session with its buses.
    void TearDown() override
    {
        if (!Leser)
            return;
        Leser->Prozess.closeWriteChannel();
        Leser->Prozess.waitForFinished(30000);
    }

    // The reader in a D-Bus session of its own, which it starts the program in; the program makes
    // itself accessible without asking the desktop's settings.
    void Leser_Starten()
    {
        QProcessEnvironment umgebung = Umgebung_X;
        umgebung.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"})
            umgebung.remove(name);
        Leser = std::make_unique<TKindprozess>(
            "dbus-run-session", QStringList{"--", Python, QStringLiteral(TAVELIN_ZUGANGSBAUM), Programm()}, umgebung,
            Ordner.path());
    }

    // The reader's next look at the tree; an empty object when it found nothing in its time. The
    // services of the session write to the same output: their lines pass on to standard error.
    QJsonObject Blick()
    {
        QProcess& leser = Leser->Prozess;
        const auto zeile_da = [&] {
            leser.waitForReadyRead(0);
            return leser.canReadLine() || leser.state() == QProcess::NotRunning;
        };
        while (Warten_Bis(zeile_da, 120000) && leser.canReadLine()) {
            const QByteArray zeile = leser.readLine();
            const QJsonDocument blick = QJsonDocument::fromJson(zeile);
            if (blick.isObject())
                return blick.object();
            std::cerr << zeile.constData();
        }
        return {};
    }

    // The next look that differs from the last one.
    QJsonObject Naechster_Blick()
    {
        Leser->Prozess.write("anders\n");
        return Blick();
    }

    std::unique_ptr<TKindprozess> Leser;
};

TEST_F(ZugangsbaumTest, AScreenReaderFindsTheButtonsTheLabelsAndTheBoardAndHearsARemoval)
{
    Leser_Starten();
    const QJsonObject vorher = Blick();
    ASSERT_FALSE(vorher.isEmpty()) << "the reader found no main window with a board";

    const QStringList knoepfe = Texte(vorher["knoepfe"]);
    EXPECT_GE(knoepfe.size(), 11) << knoepfe.join(", ").toStdString();
    for (const char* name : {"Minimieren", "Vollbild", "Schließen", "neues Spielfeld", "Rückgängig", "Bestenliste",
                             "Info", "Programmhinweise", "Beenden", "vorheriger Steinsatz", "nächster Steinsatz"})
        EXPECT_TRUE(knoepfe.contains(QString(name))) << name;
    const QStringList labels = Texte(vorher["labels"]);
    EXPECT_GE(labels.size(), 8) << labels.join(", ").toStdString();
    EXPECT_TRUE(labels.contains("Tavelin"));
    EXPECT_TRUE(labels.contains("+"));

    const QJsonArray tabellen = vorher["tabellen"].toArray();
    ASSERT_EQ(tabellen.size(), 1);
    EXPECT_EQ(tabellen[0].toObject()["name"].toString(), QString("Spielfeld"));
    const TTafel tafel = Tafel_Lesen(tabellen[0].toObject());
    EXPECT_EQ(tafel.Zeilen, 15);
    EXPECT_EQ(tafel.Spalten, 23);
    ASSERT_EQ(tafel.Namen.size(), 345);
    EXPECT_TRUE(tafel.Markiert.isEmpty());
    // A board just dealt: a stone in every cell, and the side panel counts each colour.
    EXPECT_EQ(tafel.Namen.count("leer"), 0);
    Zaehlt_Jede_Farbe(labels, tafel);

    // Each cell lies where the window at its normal size shows it.
    const QString fenster = Fenster("^Tavelin$").value(0);
    ASSERT_FALSE(fenster.isEmpty());
    const QRect brett = Brettbereich(fenster);
    for (int i = 0; i < 345; ++i)
        ASSERT_EQ(tafel.Orte[i], QRect(brett.topLeft() + QPoint(i % 23 * 32, i / 23 * 32), QSize(32, 32))) << i;

    // The first stone with a neighbour of its colour: a click on its place highlights its group.
    int stein = 0;
    while (Gruppe(tafel, stein).size() < 2)
        ++stein;
    const QSet<int> gruppe = Gruppe(tafel, stein);
    Klicken(tafel.Orte[stein].center());
    const QJsonObject markiert = Naechster_Blick();
    ASSERT_EQ(markiert["tabellen"].toArray().size(), 1) << "the tree did not change after the first click";
    const TTafel mitte = Tafel_Lesen(markiert["tabellen"].toArray()[0].toObject());
    EXPECT_EQ(mitte.Markiert, gruppe);
    EXPECT_EQ(mitte.Namen, tafel.Namen);

    // The second click removes it: the cells are named as the engine leaves them.
    Klicken(tafel.Orte[stein].center());
    const QJsonObject danach = Naechster_Blick();
    ASSERT_EQ(danach["tabellen"].toArray().size(), 1) << "the tree did not change after the second click";
    const TTafel nachher = Tafel_Lesen(danach["tabellen"].toArray()[0].toObject());
    EXPECT_TRUE(nachher.Markiert.isEmpty());
    EXPECT_EQ(nachher.Namen.count("leer"), gruppe.size());
    EXPECT_EQ(nachher.Namen, Nach_Der_Entfernung(mitte, stein));
    Zaehlt_Jede_Farbe(Texte(danach["labels"]), nachher);
}

} // namespace

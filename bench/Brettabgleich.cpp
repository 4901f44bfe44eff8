// Checks the board that the running game shows against the rules replayed from every input made
// on it, for the load script: a lost or doubled click or take-back leaves a different board.
//   Brettabgleich SETFOLDER X Y START.png EINGABEN ENDE.png
// START.png shows a freshly dealt board, ENDE.png the screen after the inputs; the board's top-left
// pixel lies at (X, Y) in both. EINGABEN holds one input per line: "column row" for a left click
// on that cell, "z" for Ctrl+Z. The cells are read by comparing them with the set's stone images.
// Prints whether a move is left ("moves left" or "no move left"), then "groups:" and the cells that
// belong to a group as "column,row" (the script aims part of its clicks at them, so that games
// end), and exits 0 when every cell shows what the replayed rules hold, 1 with the differing cells
// listed, 2 on unusable input.
#include "Fehler.h"
#include "Spielfeldbild.h"
#include "Steinsaetze.h"
#include "Zufallsspieler.h"

#include <QImage>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint8_t Unbekannt = 0;

[[noreturn]] void Abbrechen(const std::string& grund)
{
    std::fprintf(stderr, "Brettabgleich: %s\n", grund.c_str());
    std::exit(2);
}

bool Gleiche_Pixel(const QImage& bild, int x, int y, const QImage& stein)
{
    for (int dy = 0; dy < Zellengroesse; ++dy)
        for (int dx = 0; dx < Zellengroesse; ++dx)
            if ((bild.pixel(x + dx, y + dy) & RGB_MASK) != (stein.pixel(dx, dy) & RGB_MASK))
                return false;
    return true;
}

bool Einfarbig(const QImage& bild, int x, int y)
{
    const QRgb erste = bild.pixel(x, y);
    for (int dy = 0; dy < Zellengroesse; ++dy)
        for (int dx = 0; dx < Zellengroesse; ++dx)
            if (bild.pixel(x + dx, y + dy) != erste)
                return false;
    return true;
}

// The code a cell of the screenshot shows: the stone image it copies, empty for one plain colour,
// Unbekannt for anything else.
std::uint8_t Zelle_Lesen(const QImage& bild, int x, int y, const TSteinbilder& steine)
{
    for (std::uint8_t code = 1; code <= 10; ++code)
        if (Gleiche_Pixel(bild, x, y, steine[code]))
            return code;
    return Einfarbig(bild, x, y) ? Leer : Unbekannt;
}

TSpielstand Brett_Lesen(const QString& datei, QPoint ecke, const TSteinbilder& steine)
{
    const QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
    if (!bild.rect().contains(QRect(ecke, QSize(Spielfeldbreite, Spielfeldhoehe))))
        Abbrechen("the board does not lie within " + datei.toStdString());
    TSpielstand stand{};
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            stand.Feld[s][z] = Zelle_Lesen(bild, ecke.x() + s * Zellengroesse, ecke.y() + z * Zellengroesse, steine);
    return stand;
}

// The rules at the start position: a full board without a highlight, as just dealt.
void Anfang_Setzen(TSpielregeln& regeln, const TSpielstand& gelesen)
{
    regeln.Spiel_Zuruecksetzen();
    regeln.Spielfeld_Fuellen();
    TSpielstand stand = regeln.Spielstand();
    stand.Feld = gelesen.Feld;
    stand.Anzahl = {};
    for (const auto& spalte : stand.Feld)
        for (auto code : spalte) {
            if (!Ist_Stein(code))
                Abbrechen("the start picture is not a freshly dealt board");
            ++stand.Anzahl[code - 1];
        }
    regeln.Stand_Setzen(stand);
}

// Replays the inputs as the main window takes them: once no move is left, the game is over and
// neither clicks nor take-backs change the board.
void Eingaben_Nachspielen(TSpielregeln& regeln, const char* datei)
{
    std::ifstream eingaben(datei);
    if (!eingaben)
        Abbrechen(std::string("cannot read ") + datei);
    std::string zeile;
    while (std::getline(eingaben, zeile) && regeln.Zug_Moeglich()) {
        std::istringstream teile(zeile);
        int s = 0, z = 0;
        if (zeile == "z")
            regeln.Zug_Zuruecknehmen();
        else if (teile >> s >> z && TSpielregeln::Auf_Dem_Feld(s, z))
            Klick(regeln, s, z);
        else
            Abbrechen("not an input: " + zeile);
    }
}

void Gruppen_Zeigen(const TSpielregeln& regeln)
{
    std::printf("groups:");
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (regeln.Code(s, z) != Leer && regeln.Hat_Gleichen_Nachbarn(s, z))
                std::printf(" %d,%d", s, z);
    std::printf("\n");
}

int Vergleichen(const TSpielregeln& regeln, const TSpielstand& gezeigt)
{
    int abweichungen = 0;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (gezeigt.Feld[s][z] != regeln.Code(s, z)) {
                std::printf("cell %d %d shows %d, the rules hold %d\n", s, z, gezeigt.Feld[s][z], regeln.Code(s, z));
                ++abweichungen;
            }
    return abweichungen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7)
        Abbrechen("usage: Brettabgleich SETFOLDER X Y START.png EINGABEN ENDE.png");
    TSteinbilder steine;
    int SetNr = 0;
    TBildbudget budget;
    try {
        Steine_Laden(steine, {QString::fromLocal8Bit(argv[1])}, SetNr, budget);
    } catch (const TFehler& fehler) {
        Abbrechen(fehler.what());
    }
    for (std::uint8_t code = 1; code <= 10; ++code)
        if (steine[code].width() < Zellengroesse || steine[code].height() < Zellengroesse)
            Abbrechen("a stone image is smaller than a cell");
    const QPoint ecke(std::atoi(argv[2]), std::atoi(argv[3]));

    TSpielregeln regeln;
    Anfang_Setzen(regeln, Brett_Lesen(QString::fromLocal8Bit(argv[4]), ecke, steine));
    Eingaben_Nachspielen(regeln, argv[5]);
    std::puts(regeln.Zug_Moeglich() ? "moves left" : "no move left");
    Gruppen_Zeigen(regeln);
    return Vergleichen(regeln, Brett_Lesen(QString::fromLocal8Bit(argv[6]), ecke, steine)) == 0 ? 0 : 1;
}

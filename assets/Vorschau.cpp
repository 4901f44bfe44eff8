/*
 * Builds mock-up pictures from the asset painters. Hauptfenster draws the frame pieces, a
 * generated sample board, the title and command buttons, the score and the colour counters onto
 * one image, in that order, each drawn over the ones before it. Entwurfshoehe anchors the lower
 * panel to the bottom edge. Steinbogen and Knopfbogen lay out every stone and button face as
 * sheets, enlarged with nearest-neighbour scaling so that single pixels stay visible.
 */
#include "Vorschau.h"

#include "Befehlsknopf.h"
#include "Palette.h"
#include "Schattierung.h"
#include "Skinmaler.h"
#include "Steinsatzbilder.h"
#include "Titelknoepfe.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace Vorschau {

namespace {

// The sample board's size in cells; TBrett is indexed [column][row], and row 0 is the top row.
constexpr int Brettspalten = 23;
constexpr int Brettzeilen = 15;
constexpr int Entwurfshoehe = 452; // lower panel controls keep their distance to the bottom
constexpr int Leer = 0;

using TBrett = std::array<std::array<int, Brettzeilen>, Brettspalten>; // cell codes, 0 empty
using TZelle = std::pair<int, int>;

// The cells of the group of one colour that contains `start`.
std::vector<TZelle> Gruppe_An(const TBrett& brett, TZelle start)
{
    // The start cell's code decides the group, so a start on an empty cell collects the connected
    // empty cells.
    const int farbe = brett[start.first][start.second];
    std::vector<TZelle> gruppe;
    std::vector<TZelle> offen = {start};
    // Depth-first flood fill with an explicit stack: neighbours are pushed unchecked and filtered
    // when popped, which drops cells off the board or of another code.
    while (!offen.empty()) {
        const auto [spalte, zeile] = offen.back();
        offen.pop_back();
        const bool innen = spalte >= 0 && spalte < Brettspalten && zeile >= 0 && zeile < Brettzeilen;
        // A cell reached twice through different neighbours is skipped by looking it up in the
        // group found so far.
        if (!innen || brett[spalte][zeile] != farbe || std::ranges::count(gruppe, std::pair(spalte, zeile)) > 0)
            continue;
        gruppe.emplace_back(spalte, zeile);
        offen.insert(offen.end(), {{spalte + 1, zeile}, {spalte - 1, zeile}, {spalte, zeile + 1}, {spalte, zeile - 1}});
    }
    return gruppe;
}

TZelle Anfang_Der_Groessten_Gruppe(const TBrett& brett)
{
    // If no cell holds a stone, the bottom-left cell is returned.
    TZelle beste{0, Brettzeilen - 1};
    std::size_t beste_groesse = 0;
    for (int spalte = 0; spalte < Brettspalten; ++spalte)
        for (int zeile = 0; zeile < Brettzeilen; ++zeile)
            if (const std::size_t groesse = Gruppe_An(brett, {spalte, zeile}).size();
                brett[spalte][zeile] != Leer && groesse > beste_groesse) {
                beste = {spalte, zeile};
                beste_groesse = groesse;
            }
    return beste;
}

void Gruppe_Markieren(TBrett& brett, TZelle start)
{
    // The group is collected in full before any cell changes, so adding 5 cannot disturb the flood
    // fill; plain codes 1 to 5 become the highlighted codes 6 to 10.
    for (const auto& [spalte, zeile] : Gruppe_An(brett, start))
        brett[spalte][zeile] += 5;
}

// A game in progress: columns partly cleared from the top, one group of the clicked stone highlighted.
TBrett Beispielbrett()
{
    TBrett brett{};
    for (int spalte = 0; spalte < Brettspalten; ++spalte) {
        // Rows above this count stay empty, so the stones sit at the bottom of each column, as in
        // a game in progress.
        const int geraeumt = static_cast<int>(std::abs(Schattierung::Maserung(spalte + 900)) * 5);
        for (int zeile = 0; zeile < Brettzeilen; ++zeile)
            brett[spalte][zeile] =
                zeile < geraeumt ? Leer
                                 : 1 + static_cast<int>((Schattierung::Maserung(spalte * 97 + zeile) + 1.0) * 2.5) % 5;
    }
    // The largest group is marked, so the highlight covers as many stones as this board allows.
    Gruppe_Markieren(brett, Anfang_Der_Groessten_Gruppe(brett));
    return brett;
}

QImage Brettbild()
{
    QImage bild(Brettspalten * Steingroesse, Brettzeilen * Steingroesse, QImage::Format_RGB32);
    // Cells left empty show this black fill as the board's background.
    bild.fill(Qt::black);
    QPainter maler(&bild);
    const TBrett brett = Beispielbrett();
    for (int spalte = 0; spalte < Brettspalten; ++spalte)
        for (int zeile = 0; zeile < Brettzeilen; ++zeile)
            if (brett[spalte][zeile] != Leer)
                maler.drawImage(spalte * Steingroesse, zeile * Steingroesse,
                                Steinbild(TSteinart::Kugeln, brett[spalte][zeile]));
    return bild;
}

QFont Schrift(const QString& familie, int pixel, bool fett)
{
    QFont ergebnis(familie);
    ergebnis.setPixelSize(pixel);
    ergebnis.setBold(fett);
    return ergebnis;
}

// Text with the program's shadow effect: the shadow one pixel down and right, the text over it.
void Text_Mit_Schatten(QPainter& maler, const QRect& kasten, int ausrichtung, const QString& text, const QColor& farbe,
                       const QColor& schatten)
{
    maler.setPen(schatten);
    maler.drawText(kasten.translated(1, 1), ausrichtung, text);
    maler.setPen(farbe);
    maler.drawText(kasten, ausrichtung, text);
}

void Rahmen_Malen(QPainter& maler, QSize flaeche)
{
    // The side bar spans the height between the 100-pixel header and the 27-pixel footer: a
    // 579-pixel-high window gives 452, which is Entwurfshoehe.
    const int seitenhoehe = flaeche.height() - 100 - 27;
    // Top-left corner, header from x 27, side bar 154 wide, bottom-left corner, footer from x 60;
    // the board fills the rest, right of the side bar and between header and footer.
    maler.drawImage(0, 0, Skinmaler::Ecke_Oben_Links());
    maler.drawImage(QRect(27, 0, flaeche.width() - 27, 100), Skinmaler::Kopf());
    maler.drawImage(QRect(0, 100, 154, seitenhoehe), Skinmaler::Seitenleiste());
    maler.drawImage(0, flaeche.height() - 27, Skinmaler::Ecke_Unten_Links());
    maler.drawImage(QRect(60, flaeche.height() - 27, flaeche.width() - 60, 27), Skinmaler::Fuss());
    maler.drawImage(QRect(154, 100, flaeche.width() - 154, seitenhoehe), Brettbild());
}

void Titel_Malen(QPainter& maler, int breite)
{
    // Keeps the title at the same share of the header width right of the corner: a width of 584
    // puts it at 27 + 232 = 259, and a width of 1141 at 27 + 464 = 491.
    const int links = static_cast<int>(std::lround((breite - 27) / 557.0 * 232)) + 27;
    maler.setFont(Schrift(u"Quicksand"_s, 19, true));
    Text_Mit_Schatten(maler, QRect(links, 39, 148, 23), Qt::AlignLeft | Qt::AlignTop, u"Tavelin"_s, Qt::black,
                      QColor(192, 192, 192));
    // The offsets from the right edge are 15 apart, so the 12-pixel buttons stand 3 pixels apart
    // and the close button ends 2 pixels before the edge.
    const std::pair<TTitelknopf, int> knoepfe[] = {
        {TTitelknopf::Minimieren, 44}, {TTitelknopf::Maximieren, 29}, {TTitelknopf::Schliessen, 14}};
    for (const auto& [knopf, von_rechts] : knoepfe)
        maler.drawImage(breite - von_rechts, Titelknoepfe::Oben, Titelknoepfe::Gesicht(knopf, false));
}

void Befehlsknoepfe_Malen(QPainter& maler)
{
    struct TKnopf {
        int Y;
        QString Beschriftung;
        TKnopfzustand Zustand;
    };
    // Y counts from the side bar's top at 100. The sample shows all three button states, and &
    // marks the letter that Qt underlines.
    const TKnopf knoepfe[] = {
        {0, u"&neues Spielfeld"_s, TKnopfzustand::Normal},    {40, u"&Rückgängig"_s, TKnopfzustand::Markiert},
        {80, u"&Bestenliste"_s, TKnopfzustand::Gedrueckt},    {120, u"&Info"_s, TKnopfzustand::Normal},
        {150, u"&Programmhinweise"_s, TKnopfzustand::Normal}, {190, u"Beenden"_s, TKnopfzustand::Normal}};
    maler.setFont(Schrift(u"Liberation Sans"_s, 12, true));
    for (const TKnopf& knopf : knoepfe) {
        const QRect kasten(0, 100 + knopf.Y, Befehlsknopf::Breite, Befehlsknopf::Hoehe);
        maler.drawImage(kasten.topLeft(), Befehlsknopf::Gesicht(knopf.Zustand));
        const bool markiert = knopf.Zustand == TKnopfzustand::Markiert;
        // Labels start 25 pixels into the button. The highlighted button reverses the scheme, with
        // cyan text over a black shadow instead of black over grey.
        Text_Mit_Schatten(maler, kasten.adjusted(25, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          knopf.Beschriftung, markiert ? QColor(0, 255, 255) : Qt::black,
                          markiert ? Qt::black : QColor(192, 192, 192));
    }
}

void Punkte_Malen(QPainter& maler, int oben)
{
    maler.setPen(Palette::Glut);
    maler.setFont(Schrift(u"Liberation Sans"_s, 35, false));
    // The boxes share x 45 to 145 and are right-aligned, so score, addend and sum line up by their
    // last digit: 1436 + 28 = 1464.
    maler.drawText(QRect(45, oben + 222, 100, 41), Qt::AlignRight | Qt::AlignTop, u"1436"_s);
    maler.drawText(QRect(45, oben + 267, 100, 41), Qt::AlignRight | Qt::AlignTop, u"28"_s);
    maler.setFont(Schrift(u"Liberation Sans"_s, 27, true));
    maler.drawText(QRect(27, oben + 267, 16, 32), Qt::AlignLeft | Qt::AlignTop, u"+"_s);
    maler.setFont(Schrift(u"Liberation Sans"_s, 35, true));
    maler.drawText(QRect(45, oben + 320, 100, 42), Qt::AlignRight | Qt::AlignTop, u"1464"_s);
    // A white line, with a grey one two pixels below it, rules off the sum drawn beneath them.
    maler.fillRect(27, oben + 316, 122, 1, QColor(255, 255, 255));
    maler.fillRect(27, oben + 318, 122, 1, QColor(128, 128, 128));
}

void Farbzaehler_Malen(QPainter& maler, int oben)
{
    // Two columns at x 20 and 82, with rows 21 pixels apart. The fifth colour stands alone, which
    // leaves the right slot of its row for the two symbols.
    const QPoint bilder[] = {{20, 382}, {82, 382}, {20, 403}, {82, 403}, {20, 424}};
    const int anzahlen[] = {61, 58, 64, 55, 49};
    maler.setFont(Schrift(u"Liberation Sans"_s, 13, true));
    // Stone pictures are shrunk to 16 × 16 here, so smooth scaling is on for them and turned off
    // again before the symbols are drawn.
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int farbe = 0; farbe < 5; ++farbe) {
        const QPoint stelle = bilder[farbe] + QPoint(0, oben);
        maler.drawImage(QRect(stelle, QSize(16, 16)), Steinbild(TSteinart::Kugeln, farbe + 1));
        maler.setPen(Palette::Glut);
        // Each count is right-aligned in 40 pixels starting 20 right of its icon, raised by one
        // pixel.
        maler.drawText(QRect(stelle.x() + 20, stelle.y() - 1, 40, 16), Qt::AlignRight | Qt::AlignTop,
                       QString::number(anzahlen[farbe]));
    }
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.setFont(Schrift(u"DejaVu Sans"_s, 20, false));
    Text_Mit_Schatten(maler, QRect(80, oben + 424, 28, 20), Qt::AlignCenter, QString(QChar(0x261C)), Qt::black,
                      QColor(192, 192, 192));
    Text_Mit_Schatten(maler, QRect(107, oben + 424, 28, 20), Qt::AlignCenter, QString(QChar(0x261E)), Qt::black,
                      QColor(192, 192, 192));
}

QImage Vergroessert(const QImage& bild, int faktor)
{
    // FastTransformation copies each pixel into a faktor × faktor block without blending, so
    // enlarged pictures show the exact pixels.
    return bild.scaled(bild.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage Hauptfenster(QSize flaeche)
{
    QImage bild(flaeche, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    // The frame comes first, and the title, buttons, score and counters are painted over it.
    Rahmen_Malen(maler, flaeche);
    Titel_Malen(maler, flaeche.width());
    Befehlsknoepfe_Malen(maler);
    // A 579-pixel-high window gives 100 + 579 − 127 − 452 = 100, the side bar's top. Each pixel of
    // extra height moves the panel down by one, so it keeps the same distance from the bottom.
    const int untere_oberkante = 100 + flaeche.height() - 127 - Entwurfshoehe;
    Punkte_Malen(maler, untere_oberkante);
    Farbzaehler_Malen(maler, untere_oberkante);
    return bild;
}

QImage Steinbogen()
{
    constexpr int Luecke = 8;
    // Each set's row holds 20 pixels for the folder name, the stone at its own size, a gap, the
    // threefold stone and two more gaps.
    constexpr int Zeile = 20 + Steingroesse + Luecke + 3 * Steingroesse + 2 * Luecke;
    // Each stone gets a column as wide as its threefold picture plus a gap, with one extra gap on
    // the left.
    QImage bild(Steindateianzahl * (3 * Steingroesse + Luecke) + Luecke, static_cast<int>(Steinsaetze.size()) * Zeile,
                QImage::Format_RGB32);
    bild.fill(QColor(40, 40, 40));
    QPainter maler(&bild);
    maler.setPen(Qt::white);
    maler.setFont(Schrift(u"Liberation Sans"_s, 14, true));
    for (std::size_t satz = 0; satz < Steinsaetze.size(); ++satz) {
        const int oben = static_cast<int>(satz) * Zeile;
        // The name is drawn at baseline 16, inside the 20 pixels reserved above the stones.
        maler.drawText(Luecke, oben + 16, QString::fromLatin1(Steinsaetze[satz].Ordner));
        for (int nummer = 1; nummer <= Steindateianzahl; ++nummer) {
            const QImage stein = Steinbild(Steinsaetze[satz].Art, nummer);
            const int links = Luecke + (nummer - 1) * (3 * Steingroesse + Luecke);
            maler.drawImage(links, oben + 20, stein);
            // The enlarged copy sits one gap below the plain stone, both at the column's left
            // edge.
            maler.drawImage(links, oben + 20 + Steingroesse + Luecke, Vergroessert(stein, 3));
        }
    }
    return bild;
}

QImage Knopfbogen()
{
    constexpr int Faktor = 4;
    const QImage gesichter[] = {Befehlsknopf::Gesicht(TKnopfzustand::Normal),
                                Befehlsknopf::Gesicht(TKnopfzustand::Markiert),
                                Befehlsknopf::Gesicht(TKnopfzustand::Gedrueckt), Befehlsknopf::Maske()};
    const QImage symbole[] = {Titelknoepfe::Gesicht(TTitelknopf::Minimieren, false),
                              Titelknoepfe::Gesicht(TTitelknopf::Minimieren, true),
                              Titelknoepfe::Gesicht(TTitelknopf::Maximieren, false),
                              Titelknoepfe::Gesicht(TTitelknopf::Maximieren, true),
                              Titelknoepfe::Gesicht(TTitelknopf::Schliessen, false),
                              Titelknoepfe::Gesicht(TTitelknopf::Schliessen, true),
                              Titelknoepfe::Maske()};
    // Each command-button face gets a row four times its height plus 8 pixels of grey gap; the
    // title-button faces follow below in a single row.
    const int zeilenhoehe = Befehlsknopf::Hoehe * Faktor + 8;
    QImage bild(Befehlsknopf::Breite * Faktor, zeilenhoehe * 4 + Titelknoepfe::Groesse * Faktor, QImage::Format_RGB32);
    bild.fill(Qt::darkGray);
    QPainter maler(&bild);
    for (int index = 0; index < 4; ++index)
        maler.drawImage(0, index * zeilenhoehe, Vergroessert(gesichter[index], Faktor));
    for (int index = 0; index < 7; ++index)
        maler.drawImage(index * (Titelknoepfe::Groesse * Faktor + 8), 4 * zeilenhoehe,
                        Vergroessert(symbole[index], Faktor));
    return bild;
}

} // namespace Vorschau

// A stone set from one input, switched to from a good set and drawn on the board at the size of a
// window. The input is cut at each Dateitrenner (see Fuzzhilfen.h): the first part holds the
// board's seed, a cell to select and the board's size on the screen; the next ten are Steine1.bmp
// to Steine10.bmp, the ten after them Steine1@4x.bmp to Steine10@4x.bmp (an empty or absent part:
// no such file). The switch either loads the set whole, each image as reading its bytes from
// memory gives it, and makes it the set written back; or raises for a file of the set with its
// path, keeps the earlier set's number, and leaves each stone from one set or the other, the new
// ones first. The budget holds exactly what the images take; the board is drawn at 32 pixels a
// cell and at the size asked for, and the switch back to the good set loads it whole.
#include "Bild_Laden.h"
#include "Fehler.h"
#include "Spielfeldbild.h"
#include "Spielregeln.h"
#include "Steinsaetze.h"
#include "support/Eingabe.h"
#include "support/Fuzzhilfen.h"

#include <QFile>
#include <QPainter>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int Steinanzahl = 10;

// What the first part of the input asks for.
struct TWunsch {
    std::uint32_t Startwert;
    TZelle Auswahl;
    QSize Brett;
};

TWunsch Wunsch_Lesen(const QByteArray& teil)
{
    TFuzzdaten daten(reinterpret_cast<const std::uint8_t*>(teil.constData()), std::size_t(teil.size()));
    const auto startwert = daten.Zahl<std::uint32_t>();
    const TZelle auswahl{int(daten.Zwischen(0, Spaltenanzahl - 1)), int(daten.Zwischen(0, Zeilenanzahl - 1))};
    // From one pixel a cell to the board of a large screen.
    const QSize brett(int(daten.Zwischen(Spaltenanzahl, 3800)), int(daten.Zwischen(Zeilenanzahl, 2000)));
    return {startwert, auswahl, brett};
}

std::filesystem::path Dateipfad(const QString& pfad)
{
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
}

QString Steinname(const QString& ordner, int n, bool gross)
{
    return ordner + QStringLiteral("/Steine%1%2.bmp").arg(n).arg(gross ? QStringLiteral("@4x") : QString());
}

// The good set, written once: flat stones of their own colours.
void Guten_Satz_Anlegen(const QString& ordner)
{
    QDir().mkpath(ordner);
    for (int n = 1; n <= Steinanzahl; ++n) {
        QImage stein(Zellengroesse, Zellengroesse, QImage::Format_RGB32);
        stein.fill(qRgb(n * 20, 255 - n * 20, 90));
        stein.save(Steinname(ordner, n, false), "BMP");
    }
}

// The image the bytes give on their own, or null for a missing file or one that does not load.
QImage Fuer_Sich(const QByteArray& datei)
{
    if (datei.isEmpty())
        return {};
    TBildbudget budget;
    try {
        return Bitmap_Lesen(datei, budget);
    } catch (const TFehler&) {
        return {};
    }
}

qint64 Gehalten(const TSteinbilder& bilder)
{
    qint64 bytes = 0;
    for (int n = 1; n <= Steinanzahl; ++n)
        bytes += bilder[n].sizeInBytes() + bilder.Gross[n].sizeInBytes();
    return bytes;
}

void Budget_Pruefen(const TBildbudget& budget, const TSteinbilder& bilder)
{
    const qint64 frei = TBildbudget::Vorgabe - Gehalten(bilder);
    Fuzz_Pruefen(budget.Passt(frei) && !budget.Passt(frei + 1));
}

// Stone n as the new set's bytes give it: its image, and its larger picture beside a stone.
void Neu_Pruefen(const TSteinbilder& bilder, const std::vector<QByteArray>& teile, int n)
{
    Fuzz_Pruefen(bilder[n] == Fuer_Sich(teile[std::size_t(n)]));
    Fuzz_Pruefen(bilder.Gross[n] == (bilder[n].isNull() ? QImage() : Fuer_Sich(teile[std::size_t(n + Steinanzahl)])));
}

// After a failed switch: stones 1 to k - 1 from the new set, the others still the good set's, and
// the error names stone k or its larger picture.
void Teilweise_Pruefen(const TSteinbilder& bilder, const TSteinbilder& gut, const std::vector<QByteArray>& teile,
                       const QString& fehler, const QString& ordner)
{
    int k = 0;
    for (int n = 1; n <= Steinanzahl; ++n) {
        if (k == 0 && bilder[n].cacheKey() == gut[n].cacheKey())
            k = n;
        if (k == 0)
            Neu_Pruefen(bilder, teile, n);
        else
            Fuzz_Pruefen(bilder[n].cacheKey() == gut[n].cacheKey() && bilder.Gross[n].isNull());
    }
    Fuzz_Pruefen(k > 0);
    const QString datei = fehler.section(QLatin1Char('\n'), 1);
    Fuzz_Pruefen(datei == Steinname(ordner, k, false) || datei == Steinname(ordner, k, true));
}

// The board with a group selected, drawn at 32 pixels a cell and at the size asked for.
void Zeichnen(const TSteinbilder& bilder, const TWunsch& wunsch)
{
    TSpielfeldbild feldbild(bilder);
    TSpielregeln regeln(&feldbild);
    regeln.Zufall_Setzen(wunsch.Startwert);
    regeln.Spielfeld_Fuellen();
    regeln.Auswahl_Treffen(wunsch.Auswahl.Spalte, wunsch.Auswahl.Zeile);
    feldbild.Alles_Zeichnen(regeln);
    for (const QSize groesse : {QSize(Spielfeldbreite, Spielfeldhoehe), wunsch.Brett}) {
        QImage bild(groesse, QImage::Format_RGB32);
        QPainter maler(&bild);
        feldbild.Zeichnen(maler, groesse);
        maler.end();
        if (groesse == feldbild.Grundbild().size())
            Fuzz_Pruefen(bild == feldbild.Grundbild());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<QByteArray> teile = Teile(data, size);
    teile.resize(1 + 2 * Steinanzahl);
    const TWunsch wunsch = Wunsch_Lesen(teile[0]);
    const QString ordner = Fuzz_Arbeitsordner();
    static const bool gut_angelegt = (Guten_Satz_Anlegen(ordner + QStringLiteral("/SET_a")), true);
    (void)gut_angelegt;
    const QString neu = ordner + QStringLiteral("/SET_b");
    std::filesystem::remove_all(Dateipfad(neu));
    QDir().mkpath(neu);
    for (int n = 1; n <= 2 * Steinanzahl; ++n) {
        const QByteArray& datei = teile[std::size_t(n)];
        if (!datei.isEmpty())
            std::ofstream(Dateipfad(Steinname(neu, (n - 1) % Steinanzahl + 1, n > Steinanzahl)), std::ios::binary)
                .write(datei.constData(), datei.size());
    }

    TSteinsatzwahl wahl(ordner);
    Fuzz_Pruefen(wahl.SetListe().size() == 2);
    TSteinbilder bilder;
    TBildbudget budget;
    wahl.Steine_Laden(bilder, budget);
    const TSteinbilder gut = bilder;

    wahl.Schalten(TRichtung::Vor);
    try {
        wahl.Steine_Laden(bilder, budget);
        Fuzz_Pruefen(wahl.Gezeigte_SetNr() == 1);
        for (int n = 1; n <= Steinanzahl; ++n)
            Neu_Pruefen(bilder, teile, n);
    } catch (const TFehler& fehler) {
        Fuzz_Pruefen(wahl.Gezeigte_SetNr() == 0);
        Teilweise_Pruefen(bilder, gut, teile, fehler.Text(), neu);
    }
    Budget_Pruefen(budget, bilder);
    Zeichnen(bilder, wunsch);

    wahl.Schalten(TRichtung::Zurueck);
    wahl.Steine_Laden(bilder, budget);
    Fuzz_Pruefen(wahl.Gezeigte_SetNr() == 0);
    for (int n = 1; n <= Steinanzahl; ++n)
        Fuzz_Pruefen(bilder[n] == gut[n] && bilder.Gross[n].isNull());
    Budget_Pruefen(budget, bilder);
    std::filesystem::remove_all(Dateipfad(neu));
    return 0;
}

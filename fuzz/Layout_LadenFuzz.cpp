// A whole skin folder from one input, loaded into a main window and painted as the start does.
// The input is cut at each Dateitrenner (see Fuzzhilfen.h): the first part holds the window's size,
// a pointer position and how Butt_gedrückt.bmp is spelt; the next sixteen are the skin's files in
// the order of the loading table (an empty or absent part: no such file). The window must load
// what reading the same bytes from memory into one budget in the same order gives: each picture
// where it belongs, or the error of the first file that does not load, with its path. Then it is
// laid out at the size, hovered at the point (the masks decide what is hit) and painted; anything
// else than a picture of the window's size, or a crash, is a fault.
#include "Bild_Laden.h"
#include "Bildfeld.h"
#include "Fehler.h"
#include "Layout_Laden.h"
#include "Mauszeiger.h"
#include "Morvanek_U.h"
#include "Schriften.h"
#include "VeskButton.h"
#include "support/Eingabe.h"
#include "support/Fuzzhilfen.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The skin's file names in the order they are first loaded.
std::vector<const char*> Dateinamen()
{
    std::vector<const char*> namen;
    for (const TLayoutschritt& schritt : Layoutschritte)
        if (std::find_if(namen.begin(), namen.end(), [&](const char* n) { return std::strcmp(n, schritt.Basis) == 0; })
            == namen.end())
            namen.push_back(schritt.Basis);
    return namen;
}

// What the first part of the input asks for.
struct TWunsch {
    QSize Fenster;
    QPoint Zeiger;
    bool Ansi;
};

TWunsch Wunsch_Lesen(const QByteArray& teil)
{
    TFuzzdaten daten(reinterpret_cast<const std::uint8_t*>(teil.constData()), std::size_t(teil.size()));
    // From a small screen to a large one: the window is shown at its normal size or fills a screen.
    const int breite = int(daten.Zwischen(600, 3000));
    const int hoehe = int(daten.Zwischen(400, 2000));
    const int x = int(daten.Zwischen(0, breite - 1));
    const int y = int(daten.Zwischen(0, hoehe - 1));
    return {{breite, hoehe}, {x, y}, daten.Zahl<std::uint8_t>() % 2 == 1};
}

// The path of a skin file: "Butt_gedrückt" in UTF-8, or as a copy from Windows has it.
std::filesystem::path Ablage(const QString& layout, const char* basis, bool ansi)
{
    QByteArray name = QFile::encodeName(layout + QLatin1Char('/') + QString::fromUtf8(basis) + QStringLiteral(".bmp"));
    if (ansi)
        name.replace("\xC3\xBC", "\xFC");
    return std::filesystem::path(name.toStdString());
}

// What the window must show: each file's image as read from memory into one budget in the
// loading order, or the error of the first file that does not load.
struct TErwartung {
    std::map<std::string, QImage> Bilder;
    QString Fehler;
};

TErwartung Erwarten(const std::map<std::string, QByteArray>& dateien, const QString& layout)
{
    TErwartung erwartung;
    TBildbudget budget;
    for (const TLayoutschritt& schritt : Layoutschritte) {
        const auto datei = dateien.find(schritt.Basis);
        if (datei == dateien.end())
            continue;
        try {
            erwartung.Bilder[schritt.Basis] = Bitmap_Lesen(datei->second, budget);
        } catch (const TFehler& fehler) {
            erwartung.Fehler = fehler.Text() + QLatin1Char('\n') + layout + QLatin1Char('/')
                               + QString::fromUtf8(schritt.Basis) + QStringLiteral(".bmp");
            break;
        }
    }
    return erwartung;
}

QImage Bild(const TErwartung& erwartung, const char* basis)
{
    const auto bild = erwartung.Bilder.find(basis);
    return bild == erwartung.Bilder.end() ? QImage() : bild->second;
}

void Bilder_Pruefen(TFMorvanek& fenster, const TErwartung& erwartung)
{
    const std::pair<const char*, const char*> rahmen[] = {{"I_Kopf", "Kopf"},
                                                          {"I_Ecke_olinks", "Ecke_olinks"},
                                                          {"I_Ecke_ulinks", "Ecke_ulinks"},
                                                          {"I_Fuss", "Fuss"},
                                                          {"I_Links", "Links"}};
    for (const auto& [feld, basis] : rahmen)
        Fuzz_Pruefen(fenster.findChild<TBildfeld*>(QLatin1String(feld))->Picture() == Bild(erwartung, basis));
    const std::pair<const char*, const char*> knoepfe[] = {
        {"B_Minimize", "Minimize_1"}, {"B_Maximize", "Maximize_1"}, {"B_Close", "Close_1"}, {"B_Spiel", "Butt_normal"}};
    for (const auto& [knopf, basis] : knoepfe)
        Fuzz_Pruefen(fenster.findChild<TVeskButton*>(QLatin1String(knopf))->ButtNormal() == Bild(erwartung, basis));
    Fuzz_Pruefen(fenster.findChild<TVeskButton*>(QStringLiteral("B_Ende"))->ButtGedrueckt()
                 == Bild(erwartung, "Butt_gedrückt"));
}

// The pointer at the point of the window over every skinned button: each asks its mask whether it
// is hit, at the button's own size.
void Zeigen(TFMorvanek& fenster, QPoint punkt)
{
    const QPoint global = fenster.mapToGlobal(punkt);
    Mauszeiger().Quelle_Setzen([global] { return global; });
    for (TVeskButton* knopf : fenster.findChildren<TVeskButton*>()) {
        const QPoint innen = knopf->mapFromGlobal(global);
        QMouseEvent bewegung(QEvent::MouseMove, innen, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(knopf, &bewegung);
    }
    Mauszeiger().Quelle_Setzen({});
}

// A headless application of its own for each input, with the program's fonts: one kept for the
// whole run would be destroyed at exit after the Qt objects it still holds.
void Laden_Und_Malen(const QString& ordner, const TWunsch& wunsch, const TErwartung& erwartung)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "Layout_LadenFuzz";
    char* argv[] = {name, nullptr};
    const QApplication anwendung(argc, argv);
    Schriften_Einrichten();
    TSpielsteuerung spielsteuerung;
    TThema thema(ordner);
    TFMorvanek fenster(thema, spielsteuerung);
    try {
        fenster.Layout_Laden();
    } catch (const TFehler& fehler) {
        Fuzz_Pruefen(fehler.Text() == erwartung.Fehler);
        return;
    }
    Fuzz_Pruefen(erwartung.Fehler.isEmpty());
    Bilder_Pruefen(fenster, erwartung);
    fenster.resize(wunsch.Fenster);
    Zeigen(fenster, wunsch.Zeiger);
    Fuzz_Pruefen(fenster.grab().toImage().size() == wunsch.Fenster);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QByteArray> teile = Teile(data, size);
    const TWunsch wunsch = Wunsch_Lesen(teile[0]);
    const QString ordner = Fuzz_Arbeitsordner();
    const QString layout = ordner + QStringLiteral("/Layout");
    // By the bytes of the names: a name in Windows-1252 is no UTF-8, which QDir would not remove.
    const std::filesystem::path layoutpfad(QFile::encodeName(layout).toStdString());
    std::filesystem::remove_all(layoutpfad);
    std::filesystem::create_directories(layoutpfad);

    std::map<std::string, QByteArray> dateien;
    const std::vector<const char*> namen = Dateinamen();
    for (std::size_t i = 0; i < namen.size() && i + 1 < teile.size(); ++i) {
        if (teile[i + 1].isEmpty())
            continue;
        dateien[namen[i]] = teile[i + 1];
        std::ofstream(Ablage(layout, namen[i], wunsch.Ansi), std::ios::binary)
            .write(teile[i + 1].constData(), teile[i + 1].size());
    }
    const TErwartung erwartung = Erwarten(dateien, layout);

    Laden_Und_Malen(ordner, wunsch, erwartung);
    std::filesystem::remove_all(layoutpfad);
    return 0;
}

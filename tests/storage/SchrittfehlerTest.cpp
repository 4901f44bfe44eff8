// Every step of a save failing in turn, through a file system that fails on demand: a file that
// cannot be opened, locked or read, a full disk, a short write, a failing fsync of the file or of
// its folder, a failing rename, link or removal. One table for each kind of save: the settings, the
// high-score file made new or appended to (a damaged one left alone and the game stored beside it),
// and the high-score file of the older format converted. The tables have a case for each step that
// opens, locks, reads, writes, syncs or names a file, and a test checks that they miss none: a save
// that takes a new step, or drops one, shows there. Each case must give the German error and
// leave the files as they were, byte for byte, with nothing beside them, or, where the step may
// fail without harm, store what it was given.
#include "Bestenliste.h"
#include "Einstellungen.h"

#include "Fehlerdateisystem.h"
#include "Testdateien.h"

#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Which save, on what the folder holds before it.
enum class TSpeicherung {
    Einstellungen,
    Einstellungen_Neu,
    Einstellungen_Vor_Ort, // the folder takes no new file: the file is overwritten where it lies
    Bestenliste_Neu,
    Bestenliste_Neu_Ohne_Verknuepfung, // a file system without hard links
    Bestenliste_Anhaengen,
    Bestenliste_Anhaengen_Nach_Rest, // the file ends in a record cut short
    Bestenliste_Umwandeln,
    Bestenliste_Beschaedigt,
};

constexpr TSpeicherung Alle_Speicherungen[] = {
    TSpeicherung::Einstellungen,
    TSpeicherung::Einstellungen_Neu,
    TSpeicherung::Einstellungen_Vor_Ort,
    TSpeicherung::Bestenliste_Neu,
    TSpeicherung::Bestenliste_Neu_Ohne_Verknuepfung,
    TSpeicherung::Bestenliste_Anhaengen,
    TSpeicherung::Bestenliste_Anhaengen_Nach_Rest,
    TSpeicherung::Bestenliste_Umwandeln,
    TSpeicherung::Bestenliste_Beschaedigt,
};

const char* Name(TSpeicherung speicherung)
{
    constexpr const char* namen[] = {"Einstellungen",   "EinstellungenNeu",       "EinstellungenVorOrt",
                                     "BestenlisteNeu",  "BestenlisteNeuOhneLink", "BestenlisteAnhaengen",
                                     "BestenlisteRest", "BestenlisteUmwandeln",   "BestenlisteBeschaedigt"};
    return namen[int(speicherung)];
}

// The steps each save is failed at, all that open, lock, read, write, sync or name a file, with
// their names. Looking at a file's size and kind (fstat) is left out: it fails only on a broken
// handle.
constexpr std::pair<TSchritt, const char*> Speicherschritte[] = {
    {TSchritt::Anlegen, "Anlegen"},
    {TSchritt::Oeffnen, "Oeffnen"},
    {TSchritt::Lesen, "Lesen"},
    {TSchritt::Sperren, "Sperren"},
    {TSchritt::Schreiben, "Schreiben"},
    {TSchritt::Sichern, "Sichern"},
    {TSchritt::Kuerzen, "Kuerzen"},
    {TSchritt::Rechte_Setzen, "RechteSetzen"},
    {TSchritt::Umbenennen, "Umbenennen"},
    {TSchritt::Verknuepfen, "Verknuepfen"},
    {TSchritt::Entfernen, "Entfernen"},
    {TSchritt::Platz_Belegen, "PlatzBelegen"},
    {TSchritt::Ordner_Sichern, "OrdnerSichern"},
};

std::string Name(TSchritt schritt)
{
    for (const auto& [art, name] : Speicherschritte)
        if (art == schritt)
            return name;
    return "Schritt" + std::to_string(int(schritt));
}

// What the save gives and leaves.
enum class TErgebnis {
    Fehler_Wie_Vorher, // the error; the file and its folder as they were
    Gespeichert,       // stored, with no error (beside a damaged file: with the error that says where)
    Fehler_Ohne_Rest,  // the error; the file as it was without its broken tail, which went first
    Fehler_Vor_Ort,    // the error; overwritten in place, the file may be cut short, as its header says
};

// A write that takes half its bytes, and the disk full at the next one.
constexpr int Kurz = 0;

struct TSchrittfall {
    TSpeicherung Speicherung;
    TSchritt Schritt;
    int Nummer; // which step of the kind fails, counted from 1
    int Fehler; // its errno, or Kurz
    TErgebnis Ergebnis;
    const char* Meldung = nullptr; // the error where it is not the save's own (below)
};

std::string Schrittname(TSchritt schritt, int nummer, bool kurz)
{
    return Name(schritt) + std::to_string(nummer) + (kurz ? " kurz" : "");
}

std::string Name(const TSchrittfall& fall)
{
    const std::string fehler = fall.Fehler == Kurz     ? "Kurz"
                               : fall.Fehler == ENOSPC ? "Voll"
                               : fall.Fehler == EIO    ? "EIO"
                               : fall.Fehler == EACCES ? "EACCES"
                               : fall.Fehler == EINVAL ? "EINVAL"
                               : fall.Fehler == EPERM  ? "EPERM"
                               : fall.Fehler == ENOLCK ? "ENOLCK"
                                                       : std::to_string(fall.Fehler);
    return Name(fall.Speicherung) + ("_" + Name(fall.Schritt)) + std::to_string(fall.Nummer) + "_" + fehler;
}

void PrintTo(const TSchrittfall& fall, std::ostream* aus) { *aus << Name(fall); }

bool Ist_Einstellungsdatei(TSpeicherung speicherung)
{
    return speicherung == TSpeicherung::Einstellungen || speicherung == TSpeicherung::Einstellungen_Neu
           || speicherung == TSpeicherung::Einstellungen_Vor_Ort;
}

const QByteArray Alte_Einstellungen =
    "[Size]\r\nFull=0\r\nLeft=100\r\n; Farben von Hand\r\n[Colors]\r\nTitelColor=00FF00\r\n";

const QByteArray Aktuelle_Bestenliste = "MORVANEK" + Punktedatei::Satz_Kodieren({QStringLiteral("Alt"), 7, 45000.0});

const QByteArray Rest = "halber Satz";

const TPunkte Neuer_Satz{QStringLiteral("Neu"), 5, 45001.0};

// The file before the save; nothing where there is none.
std::optional<QByteArray> Vorher(TSpeicherung speicherung)
{
    switch (speicherung) {
    case TSpeicherung::Einstellungen:
    case TSpeicherung::Einstellungen_Vor_Ort:
        return Alte_Einstellungen;
    case TSpeicherung::Bestenliste_Anhaengen:
        return Aktuelle_Bestenliste;
    case TSpeicherung::Bestenliste_Anhaengen_Nach_Rest:
        return Aktuelle_Bestenliste + Rest;
    case TSpeicherung::Bestenliste_Umwandeln:
        return QByteArray("Alt").leftJustified(Punktedatei::Namenslaenge, '\0') + QByteArray("\x07\x00", 2);
    case TSpeicherung::Bestenliste_Beschaedigt:
        return "MORVA"; // shorter than the header
    default:
        return std::nullopt;
    }
}

// The errors of a high-score file that cannot be opened or locked, or read.
constexpr const char* Nicht_Geoeffnet = "Datei %1 kann nicht geöffnet werden";
constexpr const char* Lesefehler = "Stream-Read-Fehler";

// The error of the save with %1 for the file's path.
const char* Meldung(TSpeicherung speicherung)
{
    switch (speicherung) {
    case TSpeicherung::Einstellungen:
    case TSpeicherung::Einstellungen_Neu:
    case TSpeicherung::Einstellungen_Vor_Ort:
        return "nach %1 kann nicht geschrieben werden";
    case TSpeicherung::Bestenliste_Anhaengen:
    case TSpeicherung::Bestenliste_Anhaengen_Nach_Rest:
        return "Stream-Write-Fehler";
    case TSpeicherung::Bestenliste_Beschaedigt:
        return "Datei %1.neu kann nicht erstellt werden";
    default:
        return "Datei %1 kann nicht erstellt werden";
    }
}

// A folder holding the file as it is before the save, and the file system the save goes through.
struct TLauf {
    explicit TLauf(TSpeicherung speicherung) : Speicherung(speicherung)
    {
        if (const auto inhalt = Vorher(speicherung))
            Datei_Schreiben(Pfad, *inhalt);
        if (speicherung == TSpeicherung::Einstellungen_Vor_Ort)
            System.Fehlschlagen(TSchritt::Anlegen, TFehlerdateisystem::Immer, EACCES);
        if (speicherung == TSpeicherung::Bestenliste_Neu_Ohne_Verknuepfung)
            System.Fehlschlagen(TSchritt::Verknuepfen, TFehlerdateisystem::Immer, EPERM);
    }

    // The save as the program makes it at the end of a run or of a game; the error it raises.
    QString Speichern()
    {
        if (Ist_Einstellungsdatei(Speicherung))
            return Fehlertext([&] { Einstellungen_Speichern(Ordner.path(), {true, 1, 2, 3}, System); });
        TBestenliste liste(Ordner.path(), {}, TDateistrom::Sperrfrist, System);
        return Fehlertext([&] { liste.Punkte_Speichern(Neuer_Satz); });
    }

    // Whether the file, or for a damaged one the file beside it, holds what the save put into it.
    bool Gespeichert() const
    {
        if (Ist_Einstellungsdatei(Speicherung)) {
            const TEinstellungen gelesen = Einstellungen_Lesen(Ordner.path());
            const bool erhalten = !Vorher(Speicherung) || Datei_Inhalt(Pfad).contains("; Farben von Hand\r\n");
            return erhalten && gelesen.Full && gelesen.Left == 1 && gelesen.Top == 2 && gelesen.SetNr == 3;
        }
        if (Speicherung == TSpeicherung::Bestenliste_Beschaedigt)
            return Datei_Inhalt(Pfad + QStringLiteral(".neu")) == "MORVANEK" + Punktedatei::Satz_Kodieren(Neuer_Satz);
        TBestenliste liste(Ordner.path());
        liste.Bestenliste_Lesen();
        return liste.PunkteListe().size() == (Vorher(Speicherung) ? 2U : 1U);
    }

    QString Erfolgsmeldung() const
    {
        if (Speicherung != TSpeicherung::Bestenliste_Beschaedigt)
            return QStringLiteral("<kein Fehler>");
        return QStringLiteral("Stream-Read-Fehler\nDatei %1 ist beschädigt und bleibt unverändert. "
                              "Ihr Ergebnis wurde in Datei %1.neu gespeichert.")
            .arg(Pfad);
    }

    TSpeicherung Speicherung;
    QTemporaryDir Ordner;
    QString Pfad = Ordner.filePath(Ist_Einstellungsdatei(Speicherung) ? QStringLiteral("tavelin.ini")
                                                                      : QStringLiteral("morvanek.dat"));
    TFehlerdateisystem System;
};

class Schrittfehler : public ::testing::TestWithParam<TSchrittfall> {};

TEST_P(Schrittfehler, GivesTheErrorAndLosesNothing)
{
    const TSchrittfall& fall = GetParam();
    TLauf lauf(fall.Speicherung);
    if (fall.Fehler == Kurz)
        lauf.System.Kurz_Schreiben(fall.Nummer);
    else
        lauf.System.Fehlschlagen(fall.Schritt, fall.Nummer, fall.Fehler);
    const QByteArray vorher = Datei_Inhalt(lauf.Pfad);
    const QStringList namen = Ordnerinhalt(lauf.Ordner.path());
    const QString fehler = lauf.Speichern();
    ASSERT_GE(lauf.System.Anzahl(fall.Schritt), fall.Nummer) << "the save never took the step";
    const QString erwartet =
        fall.Ergebnis == TErgebnis::Gespeichert
            ? lauf.Erfolgsmeldung()
            : QString::fromUtf8(fall.Meldung ? fall.Meldung : Meldung(fall.Speicherung)).arg(lauf.Pfad);
    EXPECT_EQ(fehler.toStdString(), erwartet.toStdString());
    switch (fall.Ergebnis) {
    case TErgebnis::Fehler_Wie_Vorher:
        EXPECT_EQ(Datei_Inhalt(lauf.Pfad), vorher);
        EXPECT_EQ(Ordnerinhalt(lauf.Ordner.path()), namen); // no temporary file left beside it
        break;
    case TErgebnis::Fehler_Ohne_Rest:
        EXPECT_EQ(Datei_Inhalt(lauf.Pfad), vorher.chopped(Rest.size()));
        EXPECT_EQ(Ordnerinhalt(lauf.Ordner.path()), namen);
        break;
    case TErgebnis::Gespeichert:
        EXPECT_TRUE(lauf.Gespeichert());
        break;
    case TErgebnis::Fehler_Vor_Ort:
        EXPECT_EQ(Ordnerinhalt(lauf.Ordner.path()), namen);
        break;
    }
}

using enum TSpeicherung;
using enum TSchritt;
using enum TErgebnis;

// The steps of filling the temporary file, which every save but an append or a write in place
// takes: each of them failing leaves everything as it was.
constexpr std::pair<TSchritt, int> Entwurfsschritte[] = {{TSchritt::Schreiben, ENOSPC},
                                                         {TSchritt::Schreiben, Kurz},
                                                         {TSchritt::Rechte_Setzen, EPERM},
                                                         {TSchritt::Sichern, EIO}};

// The cases, with those of filling the temporary file for each of these saves.
std::vector<TSchrittfall> Mit_Entwurfsschritten(std::vector<TSchrittfall> faelle,
                                                std::initializer_list<TSpeicherung> speicherungen)
{
    for (const TSpeicherung speicherung : speicherungen)
        for (const auto& [schritt, fehler] : Entwurfsschritte)
            faelle.push_back({speicherung, schritt, 1, fehler, Fehler_Wie_Vorher});
    return faelle;
}

// The settings at the end of a run: the old file is read, then replaced (or written in place).
std::vector<TSchrittfall> Einstellungsfaelle()
{
    // clang-format off
    return Mit_Entwurfsschritten({
        {Einstellungen, Oeffnen, 1, EACCES, Fehler_Wie_Vorher}, // not replaced by the four keys alone
        {Einstellungen, Lesen, 1, EIO, Fehler_Wie_Vorher},
        {Einstellungen, Anlegen, 1, EACCES, Gespeichert}, // overwritten in place instead
        {Einstellungen, Oeffnen, 2, EACCES, Gespeichert}, // the temporary file stays unlocked
        {Einstellungen, Sperren, 1, ENOLCK, Gespeichert},
        {Einstellungen, Verknuepfen, 1, EPERM, Gespeichert}, // the old file then has no second name
        {Einstellungen, Umbenennen, 1, EIO, Fehler_Wie_Vorher},
        {Einstellungen, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher}, // the old file takes its name back
        {Einstellungen, Ordner_Sichern, 1, EINVAL, Gespeichert},    // a file system that syncs no folders
        {Einstellungen, Entfernen, 1, EIO, Gespeichert},            // the old file's second name stays

        {Einstellungen_Neu, Oeffnen, 1, EACCES, Gespeichert}, // nothing there to read
        {Einstellungen_Neu, Anlegen, 1, EACCES, Fehler_Wie_Vorher},
        {Einstellungen_Neu, Oeffnen, 2, EACCES, Gespeichert},
        {Einstellungen_Neu, Sperren, 1, ENOLCK, Gespeichert},
        {Einstellungen_Neu, Umbenennen, 1, EIO, Fehler_Wie_Vorher},
        {Einstellungen_Neu, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher}, // the new file is removed again

        {Einstellungen_Vor_Ort, Oeffnen, 1, EACCES, Fehler_Wie_Vorher},
        {Einstellungen_Vor_Ort, Lesen, 1, EIO, Fehler_Wie_Vorher},
        {Einstellungen_Vor_Ort, Oeffnen, 2, EACCES, Fehler_Wie_Vorher},
        {Einstellungen_Vor_Ort, Platz_Belegen, 1, ENOSPC, Fehler_Wie_Vorher},
        {Einstellungen_Vor_Ort, Schreiben, 1, EIO, Fehler_Vor_Ort},
        {Einstellungen_Vor_Ort, Schreiben, 1, Kurz, Fehler_Vor_Ort},
        {Einstellungen_Vor_Ort, Kuerzen, 1, EIO, Fehler_Vor_Ort},
        {Einstellungen_Vor_Ort, Sichern, 1, EIO, Fehler_Vor_Ort},
    }, {Einstellungen, Einstellungen_Neu});
    // clang-format on
}

// A finished game: the high-score file made with its first record, or appended to, or, when it
// cannot be read whole, left alone with the record in a file beside it.
std::vector<TSchrittfall> Anhaengefaelle()
{
    // clang-format off
    return Mit_Entwurfsschritten({
        {Bestenliste_Neu, Anlegen, 1, EACCES, Fehler_Wie_Vorher},
        {Bestenliste_Neu, Oeffnen, 1, EACCES, Gespeichert}, // the temporary file stays unlocked
        {Bestenliste_Neu, Sperren, 1, ENOLCK, Gespeichert},
        {Bestenliste_Neu, Verknuepfen, 1, EPERM, Gespeichert}, // renamed into place instead
        {Bestenliste_Neu, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Neu, Entfernen, 1, EIO, Gespeichert}, // the file's second name stays for the next save

        {Bestenliste_Neu_Ohne_Verknuepfung, Anlegen, 1, EACCES, Fehler_Wie_Vorher},
        {Bestenliste_Neu_Ohne_Verknuepfung, Oeffnen, 1, EACCES, Gespeichert},
        {Bestenliste_Neu_Ohne_Verknuepfung, Sperren, 1, ENOLCK, Gespeichert},
        {Bestenliste_Neu_Ohne_Verknuepfung, Umbenennen, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Neu_Ohne_Verknuepfung, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher},

        {Bestenliste_Anhaengen, Oeffnen, 1, EACCES, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Anhaengen, Sperren, 1, ENOLCK, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Anhaengen, Lesen, 1, EIO, Fehler_Wie_Vorher, Lesefehler},
        {Bestenliste_Anhaengen, Schreiben, 1, ENOSPC, Fehler_Wie_Vorher},
        {Bestenliste_Anhaengen, Schreiben, 1, Kurz, Fehler_Wie_Vorher},
        {Bestenliste_Anhaengen, Sichern, 1, EIO, Fehler_Wie_Vorher},

        {Bestenliste_Anhaengen_Nach_Rest, Oeffnen, 1, EACCES, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Anhaengen_Nach_Rest, Sperren, 1, ENOLCK, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Anhaengen_Nach_Rest, Lesen, 1, EIO, Fehler_Wie_Vorher, Lesefehler},
        {Bestenliste_Anhaengen_Nach_Rest, Kuerzen, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Anhaengen_Nach_Rest, Schreiben, 1, ENOSPC, Fehler_Ohne_Rest},
        {Bestenliste_Anhaengen_Nach_Rest, Schreiben, 1, Kurz, Fehler_Ohne_Rest},
        {Bestenliste_Anhaengen_Nach_Rest, Sichern, 1, EIO, Fehler_Ohne_Rest},

        {Bestenliste_Beschaedigt, Oeffnen, 1, EACCES, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Beschaedigt, Sperren, 1, ENOLCK, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Beschaedigt, Lesen, 1, EIO, Fehler_Wie_Vorher, Lesefehler}, // the header
        {Bestenliste_Beschaedigt, Lesen, 2, EIO, Fehler_Wie_Vorher, Lesefehler}, // the read that finds the file ends early
        {Bestenliste_Beschaedigt, Lesen, 3, EIO, Fehler_Wie_Vorher, Lesefehler}, // the whole file
        {Bestenliste_Beschaedigt, Anlegen, 1, EACCES, Fehler_Wie_Vorher},
        {Bestenliste_Beschaedigt, Oeffnen, 2, EACCES, Gespeichert},
        {Bestenliste_Beschaedigt, Sperren, 2, ENOLCK, Gespeichert},
        {Bestenliste_Beschaedigt, Verknuepfen, 1, EPERM, Gespeichert},
        {Bestenliste_Beschaedigt, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Beschaedigt, Entfernen, 1, EIO, Gespeichert},
    }, {Bestenliste_Neu, Bestenliste_Neu_Ohne_Verknuepfung, Bestenliste_Beschaedigt});
    // clang-format on
}

// A high-score file of the older format, read whole and replaced by one of the current format.
std::vector<TSchrittfall> Umwandlungsfaelle()
{
    // clang-format off
    return Mit_Entwurfsschritten({
        {Bestenliste_Umwandeln, Oeffnen, 1, EACCES, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Umwandeln, Sperren, 1, ENOLCK, Fehler_Wie_Vorher, Nicht_Geoeffnet},
        {Bestenliste_Umwandeln, Lesen, 1, EIO, Fehler_Wie_Vorher, Lesefehler}, // the header
        {Bestenliste_Umwandeln, Lesen, 2, EIO, Fehler_Wie_Vorher, Lesefehler}, // the old records
        {Bestenliste_Umwandeln, Anlegen, 1, EACCES, Fehler_Wie_Vorher},
        {Bestenliste_Umwandeln, Oeffnen, 2, EACCES, Gespeichert},
        {Bestenliste_Umwandeln, Sperren, 2, ENOLCK, Gespeichert},
        {Bestenliste_Umwandeln, Verknuepfen, 1, EPERM, Gespeichert},
        {Bestenliste_Umwandeln, Umbenennen, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Umwandeln, Ordner_Sichern, 1, EIO, Fehler_Wie_Vorher},
        {Bestenliste_Umwandeln, Ordner_Sichern, 1, EACCES, Gespeichert}, // a folder it may not read
        {Bestenliste_Umwandeln, Entfernen, 1, EIO, Gespeichert},
    }, {Bestenliste_Umwandeln});
    // clang-format on
}

std::string Fallname(const ::testing::TestParamInfo<TSchrittfall>& info) { return Name(info.param); }

INSTANTIATE_TEST_SUITE_P(Einstellungen, Schrittfehler, ::testing::ValuesIn(Einstellungsfaelle()), Fallname);
INSTANTIATE_TEST_SUITE_P(Anhaengen, Schrittfehler, ::testing::ValuesIn(Anhaengefaelle()), Fallname);
INSTANTIATE_TEST_SUITE_P(Umwandeln, Schrittfehler, ::testing::ValuesIn(Umwandlungsfaelle()), Fallname);

// Each save run once as it is: every step it takes of a kind that writes, syncs or names a file
// has its case with a full disk or another error, and, for a write, one with a short write.
TEST(SchrittfehlerTabelle, HasACaseForEveryStepOfEverySave)
{
    for (const TSpeicherung speicherung : Alle_Speicherungen) {
        SCOPED_TRACE(Name(speicherung));
        TLauf lauf(speicherung);
        EXPECT_EQ(lauf.Speichern(), lauf.Erfolgsmeldung());
        std::set<std::string> genommen;
        for (const TSchritt schritt : Speicherschritte | std::views::keys) {
            // A step failed for the whole save is its setting, not a step to fail once more.
            if ((speicherung == Einstellungen_Vor_Ort && schritt == Anlegen)
                || (speicherung == Bestenliste_Neu_Ohne_Verknuepfung && schritt == Verknuepfen))
                continue;
            for (int nummer = 1; nummer <= lauf.System.Anzahl(schritt); ++nummer) {
                genommen.insert(Schrittname(schritt, nummer, false));
                if (schritt == Schreiben)
                    genommen.insert(Schrittname(schritt, nummer, true));
            }
        }
        std::set<std::string> getestet;
        for (const auto& faelle : {Einstellungsfaelle(), Anhaengefaelle(), Umwandlungsfaelle()})
            for (const TSchrittfall& fall : faelle)
                if (fall.Speicherung == speicherung)
                    getestet.insert(Schrittname(fall.Schritt, fall.Nummer, fall.Fehler == Kurz));
        EXPECT_EQ(getestet, genommen);
    }
}

// Without hard links the old file keeps no second name: when the folder cannot be synced after the
// new file took the name, the new file has to stay, and the save still reports that it failed.
TEST(SchrittfehlerOhneHardLinks, AFailedFolderSyncAfterTheReplacementStillGivesTheError)
{
    TLauf lauf(Einstellungen);
    lauf.System.Fehlschlagen(Verknuepfen, TFehlerdateisystem::Immer, EPERM);
    lauf.System.Fehlschlagen(Ordner_Sichern, 1, EIO);
    EXPECT_EQ(lauf.Speichern(), QString::fromUtf8(Meldung(Einstellungen)).arg(lauf.Pfad));
    EXPECT_TRUE(lauf.Gespeichert());
    EXPECT_EQ(Ordnerinhalt(lauf.Ordner.path()), QStringList{"tavelin.ini"});
}

} // namespace

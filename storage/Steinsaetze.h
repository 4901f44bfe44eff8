#pragma once
// The stone sets: folders beside the program whose names begin with SET, each holding the ten
// bitmaps Steine1.bmp to Steine10.bmp, and optionally beside each a larger picture of the same
// stone, Steine1@4x.bmp to Steine10@4x.bmp, for boards larger than 32 pixels a cell. TSteinsatzwahl
// holds the list of sets (SetListe) and the index of the current set (SetNr); the program's theme
// (TThema) owns one and the stone images (Steinbilder), and the main window shows what it loads.

#include "Bildbudget.h"
#include "Layout_Laden.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// The stone images by cell code: [1] to [5] the five colours, [6] to [10] their highlighted
// look; [0] is not used. A null image is a stone file that was missing.
struct TSteinbilder : std::array<QImage, 11> {
    // The larger pictures by the same codes (the shipped sets draw them at 128 × 128), each a whole
    // cell at any size; a null image where the set has none, which the board picture then replaces
    // by its stone image scaled smoothly.
    std::array<QImage, 11> Gross;
};

// Which way a step through the sets goes: back to the set before, or on to the next one.
enum class TRichtung { Zurueck, Vor };

// The stone-set folders in the program folder: folders, not hidden, without an extension, whose
// names begin with SET in any case; full paths (the program folder + the name), sorted without
// regard to case by the comparison of the current locale.
QStringList Sets_Finden(const QString& Programmordner);

// The set index one step in the given direction among Setanzahl sets, wrapping round at the ends.
// With no sets at all it still moves (0 to -1 or 1); loading then takes the stones from the working
// folder whatever the index.
int SetNr_Schalten(int SetNr, int Setanzahl, TRichtung Richtung);

// Loads Steine1 to Steine10 of the set SetListe[SetNr] into Steinbilder[1..10], or by their bare
// names from the working folder when SetListe is empty, and Steine1@4x to Steine10@4x beside them
// into Steinbilder.Gross (a larger picture counts only beside its stone file). After each image it reports the progress
// position 36 + n (see Layout_Laden.h). A SetNr outside a non-empty list (the settings may name a set folder that has
// since been removed) selects set 0 and is set to 0.
// The images are counted in the budget, which gets back each image they replace.
// A file that does not load raises its TFehler (see Bild_Laden: "Bitmap ist ungültig" or "Bitmap
// ist zu groß (…)", then its path): the images loaded before it in this call stay, the later ones
// keep what they held; a stone and its larger picture change together.
void Steine_Laden(TSteinbilder& Steinbilder, const QStringList& SetListe, int& SetNr, TBildbudget& Budget,
                  const TFortschritt& Fortschritt = {});

// The stone sets found once, when the theme is created at start, and the current one: set from the
// settings, stepped one set back or on by the player, and written back with the settings at the end.
//
// The number written back is that of the set whose stones are shown (Gezeigte_SetNr), which is
// the current one only once it has loaded: a switch onto a set with an unreadable file keeps the
// previous set's number, so that the next start does not fail on it. The steps go on from the
// set they reached, so the sets beyond a broken one stay within reach.
class TSteinsatzwahl {
public:
    explicit TSteinsatzwahl(const QString& Programmordner) : Liste(Sets_Finden(Programmordner)) {}

    const QStringList& SetListe() const { return Liste; }
    int SetNr() const { return Nr; }
    // The number of the set last loaded whole; until a set has loaded, the number from the settings.
    int Gezeigte_SetNr() const { return Gezeigt; }
    // The number from the settings, not checked against the list: loading checks it.
    void SetNr_Setzen(int SetNr) { Nr = Gezeigt = SetNr; }
    // One step through the sets (see SetNr_Schalten); the caller then loads the stones.
    void Schalten(TRichtung Richtung) { Nr = SetNr_Schalten(Nr, int(Liste.size()), Richtung); }
    // The folder name of the current set; empty when SetNr lies outside the list, as it may with
    // no sets at all.
    QString Name() const;
    // Steine_Laden of the current set; once it has loaded whole, it is the set shown. When a file
    // raises, the set shown keeps its number, whatever of the current set loaded before.
    void Steine_Laden(TSteinbilder& Steinbilder, TBildbudget& Budget, const TFortschritt& Fortschritt = {});

private:
    QStringList Liste;
    int Nr = 0;
    int Gezeigt = 0;
};

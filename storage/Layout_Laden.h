#pragma once
// The skin of the main window: the sixteen bitmaps of the folder Layout beside the program, and
// the one table of the progress positions that the start reports to the splash screen's bar,
// 1 to 36 for the skin and 37 to 46 for the stones.

#include "Bildbudget.h"
#include "Fortschritt.h"

#include <QImage>
#include <QString>

// The skin's images by their file names. The title buttons' mask is loaded once for each of
// the three buttons, as each holds its own.
struct TLayoutbilder {
    QImage Kopf, Ecke_olinks, Ecke_ulinks, Fuss, Links;
    QImage Minimize_1, Minimize_2, Minimize_Maske;
    QImage Maximize_1, Maximize_2, Maximize_Maske;
    QImage Close_1, Close_2, Close_Maske;
    QImage Butt_normal, Butt_markiert, Butt_gedrueckt, Butt_Mask;
};

// One loading step of the skin: the position reported before the file is loaded (0: none), the
// file, and the positions reported one after the other once it is loaded (none when Bis < Von).
// A face of the command buttons counts one position for itself and one for each of the six
// buttons it goes to. A mask only says where a button reacts, so it has no double.
struct TLayoutschritt {
    int Vorher;
    const char* Basis;
    QImage TLayoutbilder::*Bild;
    int Von;
    int Bis;
    bool Maske = false;
};

inline constexpr TLayoutschritt Layoutschritte[] = {
    {1, "Kopf", &TLayoutbilder::Kopf, 0, -1},
    {2, "Ecke_olinks", &TLayoutbilder::Ecke_olinks, 0, -1},
    {3, "Ecke_ulinks", &TLayoutbilder::Ecke_ulinks, 0, -1},
    {4, "Fuss", &TLayoutbilder::Fuss, 0, -1},
    {5, "Links", &TLayoutbilder::Links, 0, -1},
    {6, "Minimize_1", &TLayoutbilder::Minimize_1, 6, 6},
    {0, "Minimize_2", &TLayoutbilder::Minimize_2, 7, 7},
    {0, "Symb_Maske", &TLayoutbilder::Minimize_Maske, 8, 8, true},
    {0, "Maximize_1", &TLayoutbilder::Maximize_1, 6, 6},
    {0, "Maximize_2", &TLayoutbilder::Maximize_2, 7, 7},
    {0, "Symb_Maske", &TLayoutbilder::Maximize_Maske, 8, 8, true},
    {0, "Close_1", &TLayoutbilder::Close_1, 6, 6},
    {0, "Close_2", &TLayoutbilder::Close_2, 7, 7},
    {0, "Symb_Maske", &TLayoutbilder::Close_Maske, 8, 8, true},
    {0, "Butt_normal", &TLayoutbilder::Butt_normal, 9, 15},
    {0, "Butt_markiert", &TLayoutbilder::Butt_markiert, 16, 22},
    {0, "Butt_gedrückt", &TLayoutbilder::Butt_gedrueckt, 23, 29},
    {0, "Butt_Mask", &TLayoutbilder::Butt_Mask, 30, 36, true},
};

// Loading a stone set reports 37 for its first image and one more for each further one.
constexpr int Steine_Fortschritt_Erste = 37;
// The last position of the start: the last stone image is loaded.
constexpr int Fortschritt_Letzte = 46;

// Loads the skin's images from Programmordner/Layout in the order of the table, counted in the
// budget, reporting the table's positions. A missing file leaves its image null; an unreadable one
// raises TFehler (see Bild_Laden), and nothing is returned.
TLayoutbilder Layout_Laden(const QString& Programmordner, TBildbudget& Budget, const TFortschritt& Fortschritt = {});

// The doubles of the skin's pictures but the masks, drawn at twice their size for screens of more
// device pixels than pixels: Basis@2x.bmp beside each file, counted in the budget. A double is
// only kept when it is exactly twice the size of its picture in Einfach; one that is missing, of
// another size or unreadable (whatever Bild_Laden raises) is left out without a word, as a skin
// of the plain pictures alone is whole. No progress is reported.
TLayoutbilder Doppelbilder_Laden(const QString& Programmordner, const TLayoutbilder& Einfach, TBildbudget& Budget);

#include "Skindateien.h"

#include "Befehlsknopf.h"
#include "Skinmaler.h"
#include "Titelknoepfe.h"

using namespace Qt::StringLiterals;

const std::vector<TSkindatei>& Skindateien()
{
    using namespace Skinmaler;
    static const std::vector<TSkindatei> dateien = {
        {u"Kopf.bmp"_s, Kopf},
        {u"Ecke_olinks.bmp"_s, Ecke_Oben_Links},
        {u"Ecke_ulinks.bmp"_s, Ecke_Unten_Links},
        {u"Fuss.bmp"_s, Fuss},
        {u"Links.bmp"_s, Seitenleiste},
        {u"Minimize_1.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Minimieren, false); }},
        {u"Minimize_2.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Minimieren, true); }},
        {u"Maximize_1.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Maximieren, false); }},
        {u"Maximize_2.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Maximieren, true); }},
        {u"Close_1.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Schliessen, false); }},
        {u"Close_2.bmp"_s, [] { return Titelknoepfe::Gesicht(TTitelknopf::Schliessen, true); }},
        {u"Symb_Maske.bmp"_s, Titelknoepfe::Maske},
        {u"Butt_normal.bmp"_s, [] { return Befehlsknopf::Gesicht(TKnopfzustand::Normal); }},
        {u"Butt_markiert.bmp"_s, [] { return Befehlsknopf::Gesicht(TKnopfzustand::Markiert); }},
        // The file system holds the name in UTF-8.
        {QStringLiteral(u"Butt_gedr\u00fcckt.bmp"), [] { return Befehlsknopf::Gesicht(TKnopfzustand::Gedrueckt); }},
        {u"Butt_Mask.bmp"_s, Befehlsknopf::Maske},
    };
    return dateien;
}

/*
 * Lists the skin pictures, each as a base file name paired with the function that draws it at a
 * given faktor. The frame pieces point straight at the Skinmaler functions. The title-button and
 * command-button faces come from lambdas that fix the button kind and state. The two masks ignore
 * faktor and set Doppelt to false, so they get no @2x picture.
 */
#include "Skindateien.h"

#include "Befehlsknopf.h"
#include "Skinmaler.h"
#include "Titelknoepfe.h"

using namespace Qt::StringLiterals;

const std::vector<TSkindatei>& Skindateien()
{
    using namespace Skinmaler;
    using TK = TTitelknopf;
    using TZ = TKnopfzustand;
    // Built once on the first call and returned by reference afterwards. Each lambda captures
    // nothing, so it converts to the plain function pointer Malen.
    static const std::vector<TSkindatei> dateien = {
        {u"Kopf"_s, Kopf},
        {u"Ecke_olinks"_s, Ecke_Oben_Links},
        {u"Ecke_ulinks"_s, Ecke_Unten_Links},
        {u"Fuss"_s, Fuss},
        {u"Links"_s, Seitenleiste},
        {u"Minimize_1"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Minimieren, false, faktor); }},
        {u"Minimize_2"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Minimieren, true, faktor); }},
        {u"Maximize_1"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Maximieren, false, faktor); }},
        {u"Maximize_2"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Maximieren, true, faktor); }},
        {u"Close_1"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Schliessen, false, faktor); }},
        {u"Close_2"_s, [](int faktor) { return Titelknoepfe::Gesicht(TK::Schliessen, true, faktor); }},
        {u"Symb_Maske"_s, [](int) { return Titelknoepfe::Maske(); }, false},
        {u"Butt_normal"_s, [](int faktor) { return Befehlsknopf::Gesicht(TZ::Normal, faktor); }},
        {u"Butt_markiert"_s, [](int faktor) { return Befehlsknopf::Gesicht(TZ::Markiert, faktor); }},
        // The file system holds the name in UTF-8.
        {QStringLiteral(u"Butt_gedr\u00fcckt"),
         [](int faktor) { return Befehlsknopf::Gesicht(TZ::Gedrueckt, faktor); }},
        {u"Butt_Mask"_s, [](int) { return Befehlsknopf::Maske(); }, false},
    };
    return dateien;
}

/*
 * Lists each skin picture under the file name the program loads, paired with the function that
 * paints it.
 */
#include "SkinFiles.h"

#include "CommandButton.h"
#include "SkinPainter.h"
#include "TitleButtons.h"

using namespace Qt::StringLiterals;

const std::vector<SkinFile>& skinFiles()
{
    using namespace SkinPainter;
    // The list is a function-local static, built once on the first call and returned by reference
    // afterwards. Lambdas without captures convert to the plain function pointer that
    // SkinFile::paint holds.
    static const std::vector<SkinFile> files = {
        {u"Kopf.bmp"_s, header},
        {u"Ecke_olinks.bmp"_s, upperCorner},
        {u"Ecke_ulinks.bmp"_s, lowerCorner},
        {u"Fuss.bmp"_s, foot},
        {u"Links.bmp"_s, sidePanel},
        {u"Minimize_1.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Minimize, false); }},
        {u"Minimize_2.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Minimize, true); }},
        {u"Maximize_1.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Maximize, false); }},
        {u"Maximize_2.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Maximize, true); }},
        {u"Close_1.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Close, false); }},
        {u"Close_2.bmp"_s, [] { return TitleButtons::face(TitleSymbol::Close, true); }},
        {u"Symb_Maske.bmp"_s, TitleButtons::mask},
        {u"Butt_normal.bmp"_s, [] { return CommandButton::face(ButtonState::Normal); }},
        {u"Butt_markiert.bmp"_s, [] { return CommandButton::face(ButtonState::Marked); }},
        // The file system holds the name in UTF-8.
        {QStringLiteral(u"Butt_gedr\u00fcckt.bmp"), [] { return CommandButton::face(ButtonState::Pressed); }},
        {u"Butt_Mask.bmp"_s, CommandButton::mask},
    };
    // Every call returns the same vector in this order.
    return files;
}

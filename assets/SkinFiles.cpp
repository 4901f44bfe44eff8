#include "SkinFiles.h"

#include "CommandButton.h"
#include "SkinPainter.h"
#include "TitleButtons.h"

const std::vector<SkinFile>& skinFiles()
{
    using namespace SkinPainter;
    static const std::vector<SkinFile> files = {
        {"Kopf.bmp", header},
        {"Ecke_olinks.bmp", upperCorner},
        {"Ecke_ulinks.bmp", lowerCorner},
        {"Fuss.bmp", foot},
        {"Links.bmp", sidePanel},
        {"Minimize_1.bmp", [] { return TitleButtons::face(TitleSymbol::Minimize, false); }},
        {"Minimize_2.bmp", [] { return TitleButtons::face(TitleSymbol::Minimize, true); }},
        {"Maximize_1.bmp", [] { return TitleButtons::face(TitleSymbol::Maximize, false); }},
        {"Maximize_2.bmp", [] { return TitleButtons::face(TitleSymbol::Maximize, true); }},
        {"Close_1.bmp", [] { return TitleButtons::face(TitleSymbol::Close, false); }},
        {"Close_2.bmp", [] { return TitleButtons::face(TitleSymbol::Close, true); }},
        {"Symb_Maske.bmp", TitleButtons::mask},
        {"Butt_normal.bmp", [] { return CommandButton::face(ButtonState::Normal); }},
        {"Butt_markiert.bmp", [] { return CommandButton::face(ButtonState::Marked); }},
        // The file system holds the name in UTF-8.
        {QStringLiteral(u"Butt_gedr\u00fcckt.bmp"), [] { return CommandButton::face(ButtonState::Pressed); }},
        {"Butt_Mask.bmp", CommandButton::mask},
    };
    return files;
}

#include "Tastenpuffer.h"

namespace {
const std::u32string Code = U"plomb";
}

std::optional<std::uint8_t> TTastenpuffer::Zeichen(char32_t zeichen)
{
    Tastenpuffer += zeichen;
    if (Tastenpuffer.find(Code) == std::u32string::npos) {
        // Only the last four characters can still become part of the code; older ones would
        // just make the buffer grow for as long as the program runs.
        if (Tastenpuffer.size() > Code.size() - 1)
            Tastenpuffer.erase(0, Tastenpuffer.size() - (Code.size() - 1));
        return std::nullopt;
    }
    if (Tastenpuffer.size() == Code.size() + 1 && Tastenpuffer.compare(0, Code.size(), Code) == 0) {
        const char32_t ziffer = Tastenpuffer.back();
        Tastenpuffer.clear();
        if (ziffer >= U'1' && ziffer <= U'5')
            return std::uint8_t(ziffer - U'0');
        return std::nullopt;
    }
    Tastenpuffer = Code;
    return std::nullopt;
}

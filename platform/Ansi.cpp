/*
 * Each byte maps to one UTF-16 unit: only 0x80 to 0x9F go through the table, and encoding searches
 * the same table backwards, so both directions agree.
 */
#include "Ansi.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; everything else is the same number in Unicode.
constexpr std::array<char16_t, 32> Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

char16_t Zeichen(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? Mitte[byte - 0x80] : char16_t(byte); }

char Byte(char16_t zeichen)
{
    // Code points 0x80 to 0x9F fall through to the search, so only those the table holds at their
    // own slot get their byte back.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen < 0x100))
        return char(zeichen);
    for (std::size_t i = 0; i < Mitte.size(); ++i)
        if (Mitte[i] == zeichen)
            return char(0x80 + i);
    return '?';
}

} // namespace

QString Ansi_Dekodieren(QByteArrayView bytes)
{
    // One character per byte, so the uninitialised buffer is exactly filled by the decoding below.
    QString text(bytes.size(), Qt::Uninitialized);
    Ansi_Dekodieren(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

void Ansi_Dekodieren(QByteArrayView bytes, char16_t* ziel)
{
    for (const char byte : bytes)
        *ziel++ = Zeichen(static_cast<unsigned char>(byte));
}

QByteArray Ansi_Kodieren(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i];
        // A character outside the basic plane is one "?", not one per surrogate half.
        if (zeichen.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // After a pair, zeichen is the high half and gives the single '?'; a lone half gives '?'
        // as well.
        bytes.append(zeichen.isSurrogate() ? '?' : Byte(zeichen.unicode()));
    }
    return bytes;
}

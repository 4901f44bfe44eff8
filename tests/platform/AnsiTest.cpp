/*
 * Checks the platform's code page conversion: decoding must match Qt's windows-1252 decoder byte
 * by byte, all 256 bytes must come back unchanged after decoding and encoding, and characters the
 * code page lacks must encode as "?".
 */
#include "Ansi.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// Byte b sits at index b, so the whole range 0 to 255 appears once, in order.
QByteArray Alle_Bytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(Ansi, DecodesEveryByteAsQtsWindows1252Codec)
{
    QStringDecoder codec("windows-1252");
    ASSERT_TRUE(codec.isValid());
    const QByteArray bytes = Alle_Bytes();
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(Ansi_Dekodieren(bytes.mid(b, 1)), codec.decode(bytes.mid(b, 1))) << "byte " << b;
}

TEST(Ansi, EveryByteSurvivesARoundTrip) { EXPECT_EQ(Ansi_Kodieren(Ansi_Dekodieren(Alle_Bytes())), Alle_Bytes()); }

TEST(Ansi, EncodesWhatTheCodePageHoldsAndQuestionMarksTheRest)
{
    const struct {
        const char* Text; // UTF-8
        QByteArray Bytes;
    } faelle[] = {
        {"Jürgen", "J\xFCrgen"},
        {"€ 5 – „ok“", "\x80 5 \x96 \x84ok\x93"},
        {"Łukasz", "?ukasz"},
        {"a😀b", "a?b"}, // one character outside the basic plane, one "?"
        {"", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Ansi_Kodieren(QString::fromUtf8(fall.Text)), fall.Bytes) << fall.Text;
    EXPECT_EQ(Ansi_Kodieren(QString(QChar(0xD800))), "?"); // a lone surrogate half
}

} // namespace

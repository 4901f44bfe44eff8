/*
 * Tests TIniText, which reads and changes INI text held as bytes, and Zahl_Aus_Text, which reads a
 * number from a value. Wert looks a name up in the first section whose heading matches and takes
 * the first matching key there, ignoring case and trimming spaces. Setzen rewrites only the one
 * line it changes, keeping every other byte and the file's line breaks. Section and key names are
 * compared as the characters their single bytes stand for, and the last two name tests check every
 * byte of the code page against that rule.
 */
#include "IniText.h"

#include "Ansi.h"

#include <gtest/gtest.h>

namespace {

// A file edited by hand, with the oddities people leave in them.
const QByteArray Handarbeit = "Verwaist=1\r\n"
                              "; Farben nach Geschmack\r\n"
                              "[colors]\r\n"
                              "  labeltextcolor =  #FF8000  \r\n"
                              "LabelTextColor=000000\r\n"
                              "Leer=\r\n"
                              "Zitat=\"a b\"\r\n"
                              ";BackgroundColor=FFFFFF\r\n"
                              "ohne Gleichheitszeichen\r\n"
                              "\r\n"
                              "[ Size \r\n"
                              "Full=0\r\n"
                              "[Colors]\r\n"
                              "BackgroundColor=123456\r\n"
                              "[Gr\xF6\xDF"
                              "e]\r\n"
                              "K\xE4se=\xE4\r\n";

// One lookup in Handarbeit: Wert is the expected result, and std::nullopt means the key must not
// be found at all.
struct TLesefall {
    const char* Sektion;
    const char* Schluessel;
    std::optional<QString> Wert;
};

// Lets gtest name a failing case by section and key.
void PrintTo(const TLesefall& fall, std::ostream* aus) { *aus << fall.Sektion << '/' << fall.Schluessel; }

class IniTextWert : public ::testing::TestWithParam<TLesefall> {};

TEST_P(IniTextWert, FindsTheFirstMatchWithoutRegardToCase)
{
    // Expected results from Handarbeit: surrounding spaces are trimmed ("#FF8000"), quotes around
    // a value are dropped ("a b"), and "Leer=" gives an empty string rather than none. A heading
    // that lacks its "]" ("[ Size ") still opens the section. A line commented out with ';', a
    // line without '=', and a key above the first heading are never found.
    const TLesefall& fall = GetParam();
    EXPECT_EQ(TIniText(Handarbeit).Wert(QString::fromUtf8(fall.Sektion), QString::fromUtf8(fall.Schluessel)),
              fall.Wert);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Handarbeit, IniTextWert,
    ::testing::Values(TLesefall{"Colors", "LabelTextColor", QStringLiteral("#FF8000")},
                      TLesefall{"COLORS", "Leer", QString()},
                      TLesefall{"Colors", "Zitat", QStringLiteral("a b")},
                      TLesefall{"Size", "full", QStringLiteral("0")},
                      TLesefall{"Größe", "KÄSE", QStringLiteral("ä")},
                      // the second [Colors] section is never searched
                      TLesefall{"Colors", "BackgroundColor", std::nullopt},
                      TLesefall{"Colors", "Fehlt", std::nullopt},
                      TLesefall{"Fehlt", "Full", std::nullopt},
                      TLesefall{"", "Verwaist", std::nullopt},
                      TLesefall{"Colors", "ohne Gleichheitszeichen", std::nullopt}));
// clang-format on

struct TSchreibfall {
    const char* Name;
    QByteArray Vorher;
    const char* Sektion;
    const char* Schluessel;
    const char* Wert;
    QByteArray Nachher;
};

void PrintTo(const TSchreibfall& fall, std::ostream* aus) { *aus << fall.Name; }

class IniTextSetzen : public ::testing::TestWithParam<TSchreibfall> {};

TEST_P(IniTextSetzen, ChangesOnlyTheOneLine)
{
    // Each case gives the text before, one Setzen call and the exact bytes expected afterwards.
    const TSchreibfall& fall = GetParam();
    TIniText text(fall.Vorher);
    text.Setzen(QString::fromUtf8(fall.Sektion), QString::fromUtf8(fall.Schluessel), QString::fromUtf8(fall.Wert));
    EXPECT_EQ(text.Inhalt(), fall.Nachher);
    // Reading the written text back has to give the value just set.
    EXPECT_EQ(TIniText(text.Inhalt()).Wert(QString::fromUtf8(fall.Sektion), QString::fromUtf8(fall.Schluessel)),
              QString::fromUtf8(fall.Wert));
}

// In these cases a changed line keeps its key's spelling and its own line break, and a new line is
// inserted after the section's last key, before any blank lines. A missing section goes at the
// end. An unfinished last line is first completed with the break the file already uses ("\n", or
// "\r" completed to "\r\n"). Where the file has no break at all, "\r\n" is used.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IniTextSetzen,
    ::testing::Values(TSchreibfall{"InPlaceKeepingSpellingAndBreaks", "[size]\r\n left = 5 \r\n; Kommentar\n[Sets]\r\n",
                                   "Size", "Left", "-7", "[size]\r\nleft=-7\r\n; Kommentar\n[Sets]\r\n"},
                      TSchreibfall{"MissingKeyBeforeBlankLines", "[Size]\nFull=1\n\n[Sets]\nSetNr=2\n", "Size", "Top",
                                   "3", "[Size]\nFull=1\nTop=3\n\n[Sets]\nSetNr=2\n"},
                      TSchreibfall{"MissingSectionAfterUnterminatedLine", "[Colors]\nX=1", "Sets", "SetNr", "0",
                                   "[Colors]\nX=1\n[Sets]\nSetNr=0\n"},
                      TSchreibfall{"MissingKeyAfterALastLineEndingInACarriageReturn", "[Size]\r\nLeft=1\r", "Size",
                                   "Top", "2", "[Size]\r\nLeft=1\r\nTop=2\r\n"},
                      TSchreibfall{"HeadingAsLastLine", "[Size]", "size", "Left", "4", "[Size]\r\nLeft=4\r\n"},
                      TSchreibfall{"EmptyFile", "", "Size", "Full", "1", "[Size]\r\nFull=1\r\n"},
                      // An editor's UTF-8 byte-order mark belongs to no line and stays in front.
                      TSchreibfall{"ByteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[Size]\r\nFull=0\r\n", "Size",
                                   "Full", "1", "\xEF\xBB\xBF[Size]\r\nFull=1\r\n"},
                      TSchreibfall{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "Size", "Full", "1",
                                   "\xEF\xBB\xBF[Size]\r\nFull=1\r\n"},
                      TSchreibfall{"Windows1252Value", "[A]\r\nB=1\r\n", "A", "B", "Bär", "[A]\r\nB=B\xE4r\r\n"}),
    [](const auto& fall) { return std::string(fall.param.Name); });

// The character that one code-page byte stands for, decoded the same way the file's bytes are.
QString Zeichen(int byte) { return Ansi_Dekodieren(QByteArray(1, char(byte))); }

// Names in the file are compared byte by byte: for every pair of bytes of the code page, a section
// or key name holding one is found under a name holding the other exactly when their characters
// compare equal without regard to case, and a space among them is trimmed as in the text.
TEST(IniTextNamen, EveryByteComparesAsItsCharacterWithoutRegardToCase)
{
    // All 256 × 256 byte pairs, each checked once as a key name and once as a section name.
    for (int a = 0; a < 256; ++a) {
        // '\n' ends the line, '=' ends a key name, and ']' ends a heading, so none of them can sit
        // inside a name.
        if (a == '\n' || a == '=' || a == ']')
            continue; // they make another line
        const QByteArray byte(1, char(a));
        const TIniText schluessel("[s]\r\nk" + byte + "=1\r\n");
        const TIniText sektion("[k" + byte + "]\r\nx=1\r\n");
        // The byte comes last in the name, so a byte that is a space character is trimmed away
        // just as QString::trimmed would trim it.
        const QString name = (QStringLiteral("k") + Zeichen(a)).trimmed();
        for (int b = 0; b < 256; ++b) {
            const QString gesucht = QStringLiteral("k") + Zeichen(b);
            // The expectation comes from Qt's case-insensitive compare of the two decoded names,
            // not from comparing the bytes.
            const bool gleich = name.compare(gesucht, Qt::CaseInsensitive) == 0;
            EXPECT_EQ(schluessel.Wert("s", gesucht).has_value(), gleich) << a << ' ' << b;
            EXPECT_EQ(sektion.Wert(gesucht, "x").has_value(), gleich) << a << ' ' << b;
        }
    }
}

// Puts one byte on both sides of the key and of the value. For a tab, "\tk\t=\tv\t" has to read as
// key "k" with value "v", while any other byte stays part of both.
TEST(IniTextNamen, EveryByteAroundNamesAndValuesIsTrimmedAsItsCharacter)
{
    for (int c = 0; c < 256; ++c) {
        if (QByteArray("\n=;[\"'").contains(char(c)))
            continue; // they make another line, or a comment, a heading or a quoted value
        const QByteArray byte(1, char(c));
        const TIniText text("[s]\r\n" + byte + "k" + byte + "=" + byte + "v" + byte + "\r\n");
        EXPECT_EQ(text.Wert("s", (Zeichen(c) + QStringLiteral("k") + Zeichen(c)).trimmed()),
                  (Zeichen(c) + QStringLiteral("v") + Zeichen(c)).trimmed())
            << c;
    }
}

// Values are read in 32 bits. An optional sign comes first, then decimal digits, or hex digits
// after "0x", "0X" or "$". A hex value wraps into the sign bit ("$FFFFFFFF" is -1), but decimal
// beyond the int range, leading spaces, fractions and digits outside ASCII give no number.
TEST(ZahlAusText, ReadsDecimalAndHexadecimalIn32Bits)
{
    const struct {
        const char* Text;
        std::optional<int> Zahl;
    } faelle[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"007", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"ja", std::nullopt},
        {" 5", std::nullopt},
        {"\xD9\xA3", std::nullopt}, // an Arabic-Indic digit
    };
    // -2147483647 - 1 is used because the literal 2147483648 does not fit in an int.
    for (const auto& fall : faelle)
        EXPECT_EQ(Zahl_Aus_Text(QString::fromUtf8(fall.Text)), fall.Zahl) << fall.Text;
}

} // namespace

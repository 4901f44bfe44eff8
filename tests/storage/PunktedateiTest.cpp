/*
 * Tests the score file's record codec. A record is a name field of Namenslaenge bytes, 16-bit
 * little-endian points and, in the current format, an 8-byte date; the current format starts with
 * the 8-byte header "MORVANEK", and any file without it is read as the older format with no dates.
 * Satz builds expected records by hand to compare with Satz_Kodieren and to feed
 * Saetze_Dekodieren. The parameterised cases show that records decoded before a short read stay in
 * the list when the error is raised.
 */
#include "Punktedatei.h"

#include "Fehler.h"

#include <gtest/gtest.h>

namespace {

using namespace Punktedatei;

// A record as the file holds it: the name field padded to 21 bytes, points and date little-endian.
QByteArray Satz(const QByteArray& name, std::uint16_t punkte, const QByteArray& datum = {})
{
    // leftJustified with truncation pads with zero bytes or cuts to the field; the points go low
    // byte first, so 0x1234 becomes 0x34, 0x12.
    return name.leftJustified(Namenslaenge, '\0', true) + char(punkte & 0xFF) + char(punkte >> 8) + datum;
}

// Dates are the 8 bytes of a little-endian double.
const QByteArray Ohne_Datum = QByteArray::fromHex("00000000B42A25C1"); // -693594.0
const QByteArray Mittag = QByteArray::fromHex("000000002020E640");     // 45313.0

TEST(Punktedatei, EncodesTheRecordLayout)
{
    EXPECT_EQ(Satz_Kodieren({QStringLiteral("Anna"), 0x1234, 45313.0}), Satz("Anna", 0x1234, Mittag));
    EXPECT_EQ(Satz_Kodieren({QStringLiteral("Ohne"), 7, TPunkte::Kein_Datum}), Satz("Ohne", 7, Ohne_Datum));
}

// ä, ß and € fit the code page while Ł and 中 do not; control characters and a lone surrogate are
// refused even where they have a code.
TEST(Punktedatei, ANameFieldHoldsTheCharactersOfItsCodePageButNoControlCharacter)
{
    const struct {
        char16_t Zeichen;
        bool Speicherbar;
    } faelle[] = {{u'A', true},   {u' ', true},     {u'?', true},     {u'ä', true},      {u'ß', true},
                  {u'€', true},   {u'Ł', false},    {u'中', false},   {u'\0', false},    {u'\n', false},
                  {u'\t', false}, {u'\x7f', false}, {u'\x81', false}, {u'\xd800', false}};
    for (const auto& fall : faelle)
        EXPECT_EQ(TPunkte::Zeichen_Speicherbar(QChar(fall.Zeichen)), fall.Speicherbar) << int(fall.Zeichen);
}

// Unstorable characters become "?"; a 21-byte name fills the field without a terminating zero and
// still reads back whole.
TEST(Punktedatei, FitsNamesIntoTheFieldOfTwentyOneBytes)
{
    const struct {
        QByteArray Name; // UTF-8
        QByteArray Feld;
        QByteArray Gelesen; // UTF-8
    } faelle[] = {
        {"Jürgen", "J\xFCrgen", "Jürgen"},
        {"Łukasz", "?ukasz", "?ukasz"},
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"},      // exactly 21: no zero byte
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"}, // cut to the field
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ",
         "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xE4\xF6\xFC\xDF",
         "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüß"},
        // A zero character would end the name in the field; one outside the basic plane is one "?".
        {QByteArray("\0Anna\0B", 7), "?Anna?B", "?Anna?B"},
        {"x😀y", "x?y", "x?y"},
    };
    for (const auto& fall : faelle) {
        // The points and date are arbitrary here; only the name field is checked.
        const TPunkte punkte{QString::fromUtf8(fall.Name), 5, 1.0};
        const QByteArray satz = Satz_Kodieren(punkte);
        EXPECT_EQ(satz.left(Namenslaenge), fall.Feld.leftJustified(Namenslaenge, '\0')) << fall.Name.data();
        TPunkteListe gelesen;
        // The header in front makes the decoder take the current format.
        Saetze_Dekodieren(QByteArray(Kopf) + satz, gelesen);
        ASSERT_EQ(gelesen.size(), 1u);
        EXPECT_EQ(gelesen[0].Name().toUtf8(), fall.Gelesen);
    }
}

struct TDateifall {
    const char* Name;
    QByteArray Inhalt;
    std::vector<std::pair<QString, double>> Saetze; // name and date; the points follow the name's length
    bool Fehler;
};

void PrintTo(const TDateifall& fall, std::ostream* aus) { *aus << fall.Name; }

class SaetzeDekodieren : public ::testing::TestWithParam<TDateifall> {};

TEST_P(SaetzeDekodieren, ReadsTheRecordsBeforeAnyError)
{
    const TDateifall& fall = GetParam();
    TPunkteListe liste;
    bool fehler = false;
    try {
        Saetze_Dekodieren(fall.Inhalt, liste);
    } catch (const TFehler& f) {
        // A short read raises this text.
        EXPECT_EQ(f.Text(), QStringLiteral("Stream-Read-Fehler"));
        fehler = true;
    }
    EXPECT_EQ(fehler, fall.Fehler);
    ASSERT_EQ(liste.size(), fall.Saetze.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].Name(), fall.Saetze[i].first);
        // Each case's records are built with points equal to the name's length plus one, for
        // example "Bea" with 4 and "Carlo" with 6.
        EXPECT_EQ(liste[i].Punkte, fall.Saetze[i].first.size() + 1);
        EXPECT_EQ(liste[i].Datum, fall.Saetze[i].second);
    }
}

// Shorter name for the no-date value in the case table.
const double Kein = TPunkte::Kein_Datum;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dateien, SaetzeDekodieren,
    ::testing::Values(
        TDateifall{"Empty", "", {}, true},
        TDateifall{"ShorterThanHeader", "MORVANE", {}, true},
        TDateifall{"HeaderAlone", "MORVANEK", {}, false},
        TDateifall{"Current",
                   QByteArray("MORVANEK") + Satz("Bea", 4, Mittag) + Satz("", 0, Mittag) + Satz("", 1, Ohne_Datum)
                       + Satz("J\xE4n", 4, Ohne_Datum),
                   {{"Bea", 45313.0}, {"", Kein}, {QStringLiteral("Jän"), Kein}},
                   false},
        TDateifall{"CurrentCutShort", QByteArray("MORVANEK") + Satz("Bea", 4, Mittag) + Satz("Cem", 4, Mittag).left(30),
                   {{"Bea", 45313.0}}, true},
        TDateifall{"Older", Satz("Bea", 4) + Satz("", 0) + Satz("Carlo", 6), {{"Bea", Kein}, {"Carlo", Kein}}, false},
        TDateifall{"OlderCutShort", Satz("Bea", 4) + Satz("Carlo", 6).left(10), {{"Bea", Kein}}, true},
        // the header is compared byte for byte: anything else is the older format
        TDateifall{"HeaderInSmallLetters", Satz("morvanek", 9), {{"morvanek", Kein}}, false},
        TDateifall{"HeaderWithZeroByte", Satz("MORVANE", 8), {{"MORVANE", Kein}}, false}),
    // clang-format on
    [](const auto& fall) { return std::string(fall.param.Name); });

} // namespace

#include "Sortierfolge.h"

#include "Fehler.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

const UChar* Zeichen(QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); }

// The first eight bytes of a key as one number that orders as the bytes do; a shorter key ends
// in its zero byte, so the padding zeros take nothing from the order.
std::uint64_t Anfang_Von(const char* schluessel, std::size_t laenge)
{
    std::uint64_t anfang = 0;
    for (std::size_t i = 0; i < 8; ++i)
        anfang = anfang << 8 | (i < laenge ? static_cast<unsigned char>(schluessel[i]) : 0u);
    return anfang;
}

} // namespace

TSortierfolge::TSortierfolge(const QLocale& sprache)
{
    UErrorCode status = U_ZERO_ERROR;
    Kollator = ucol_open(sprache.name().toLatin1().constData(), &status);
    if (U_FAILURE(status))
        throw TFehler(QStringLiteral("Sortierfolge für %1 ist nicht verfügbar (%2)")
                          .arg(sprache.name(), QString::fromLatin1(u_errorName(status))));
    // Texts that differ only in how an accent is encoded are the same text.
    ucol_setAttribute(Kollator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
}

TSortierfolge::~TSortierfolge() { ucol_close(Kollator); }

int TSortierfolge::Vergleich(QStringView a, QStringView b) const
{
    return ucol_strcoll(Kollator, Zeichen(a), int(a.size()), Zeichen(b), int(b.size()));
}

void TSortierfolge::Vorbereiten(std::size_t anzahl)
{
    constexpr std::size_t Namensschluessel = 40; // bytes of the key of a name of up to 21 letters
    Schluessel.reserve(Schluessel.size() + anzahl * Namensschluessel);
    Eintraege.reserve(Eintraege.size() + anzahl);
}

void TSortierfolge::Aufnehmen(QStringView text)
{
    const std::size_t stelle = Schluessel.size();
    // The key of a name fits on the stack and only its own bytes go into the buffer; a longer
    // one is asked for again, straight into the buffer, with the size ICU reports.
    std::array<std::uint8_t, 128> kurz;
    const int laenge = ucol_getSortKey(Kollator, Zeichen(text), int(text.size()), kurz.data(), int(kurz.size()));
    if (std::size_t(laenge) <= kurz.size()) {
        Schluessel.insert(Schluessel.end(), kurz.begin(), kurz.begin() + laenge);
    } else {
        Schluessel.resize(stelle + std::size_t(laenge));
        ucol_getSortKey(Kollator, Zeichen(text), int(text.size()),
                        reinterpret_cast<std::uint8_t*>(Schluessel.data() + stelle), laenge);
    }
    Eintraege.push_back({Anfang_Von(Schluessel.data() + stelle, std::size_t(laenge)), std::uint32_t(stelle),
                         std::uint32_t(Eintraege.size())});
}

bool TSortierfolge::Vor(const TEintrag& a, const TEintrag& b) const
{
    if (a.Anfang != b.Anfang)
        return a.Anfang < b.Anfang;
    return std::strcmp(Schluessel.data() + a.Stelle, Schluessel.data() + b.Stelle) < 0;
}

// Sorts the entries in place; their numbers keep each rank with its text.
std::vector<std::uint32_t> TSortierfolge::Raenge()
{
    std::vector<TEintrag>& folge = Eintraege;
    std::sort(folge.begin(), folge.end(), [this](const TEintrag& a, const TEintrag& b) { return Vor(a, b); });
    std::vector<std::uint32_t> raenge(folge.size());
    std::uint32_t rang = 0;
    for (std::size_t k = 0; k < folge.size(); ++k) {
        if (k > 0 && Vor(folge[k - 1], folge[k]))
            ++rang;
        raenge[folge[k].Nummer] = rang;
    }
    return raenge;
}

#pragma once
// The order of texts that the Windows string comparison without flags gives: locale-aware and
// case-sensitive in a locale (ICU's collation of that locale at its default, tertiary strength).
// Under the C locale it is the Unicode default order, not the order of code points.
//
// ICU is used directly, not through QCollator, so that ranking a million names makes one sort
// key per name in one buffer and sorts plain numbers and bytes.

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <vector>

struct UCollator;

class TSortierfolge {
public:
    // Raises TFehler when ICU cannot open any collation, which happens only without its data.
    explicit TSortierfolge(const QLocale& sprache = QLocale());
    ~TSortierfolge();
    TSortierfolge(const TSortierfolge&) = delete;
    TSortierfolge& operator=(const TSortierfolge&) = delete;

    // Negative when a goes before b, positive when after, 0 when they collate equal.
    int Vergleich(QStringView a, QStringView b) const;

    // Ranking many texts at once: Aufnehmen takes the texts one after the other, Raenge then
    // gives for each, in that order, its rank counting from 0; texts that collate equal share one.
    // Vorbereiten makes room for that many texts of the length of names beforehand, so that the
    // keys are not copied again and again while they grow.
    void Vorbereiten(std::size_t anzahl);
    void Aufnehmen(QStringView text);
    std::vector<std::uint32_t> Raenge();

private:
    // One sort key in Schluessel, which ICU ends with the only zero byte in it; its first eight
    // bytes, big-endian, decide most comparisons without touching the buffer.
    struct TEintrag {
        std::uint64_t Anfang;
        std::uint32_t Stelle;
        std::uint32_t Nummer;
    };

    bool Vor(const TEintrag& a, const TEintrag& b) const;

    UCollator* Kollator = nullptr;
    std::vector<char> Schluessel;
    std::vector<TEintrag> Eintraege;
};

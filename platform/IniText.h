#pragma once
// The content of an INI file with the Windows private-profile rules: a line "[name]" opens a
// section, lines "key=value" follow; section and key names match without regard to case, the
// first match wins, spaces around names and values do not count, and a value in matching quotes
// loses them. Lines starting with ";" are comments. Setting a key changes its one line in place,
// adds a missing key at the end of its section or a missing section at the end of the text, and
// keeps every other byte as it was. The text is Windows-1252; a UTF-8 byte-order mark at its start,
// as some editors write one, is no part of the first line and is written back as it was.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TIniText {
public:
    explicit TIniText(const QByteArray& inhalt = {});

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> Wert(const QString& sektion, const QString& schluessel) const;

    void Setzen(const QString& sektion, const QString& schluessel, const QString& wert);

    QByteArray Inhalt() const;

private:
    // The first line after the section's heading, or nothing when it has none.
    std::optional<std::size_t> Sektion_Suchen(const QString& sektion) const;
    std::optional<std::size_t> Schluessel_Suchen(std::size_t erste, const QString& schluessel) const;
    std::size_t Sektionsende(std::size_t erste) const;
    void Einfuegen(std::size_t stelle, const QByteArray& zeile);

    enum class TArt { Sonstige, Sektion, Schluessel };

    // One line with its own line break, so that untouched lines are written back byte for byte,
    // and what it holds, read once.
    struct TZeile {
        explicit TZeile(const QByteArray& roh);
        QByteArray Roh;
        TArt Art = TArt::Sonstige;
        QString Name;
        QString Wert;
    };

    QByteArray Marke;
    std::vector<TZeile> Zeilen;
    QByteArray Zeilenende;
};

// An integer as the profile functions read it: decimal, or hexadecimal after "0x" or "$", with an
// optional sign, in 32 bits (hexadecimal up to FFFFFFFF, read as two's complement). Anything
// else, the empty text among it, is nothing.
std::optional<int> Zahl_Aus_Text(const QString& text);

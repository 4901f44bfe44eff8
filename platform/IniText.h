#pragma once
// The content of an INI file with the Windows private-profile rules: a line "[name]" opens a
// section, lines "key=value" follow; section and key names match without regard to case, the
// first match wins, spaces around names and values do not count, and a value in matching quotes
// loses them. Lines starting with ";" are comments. Setting a key changes its one line in place,
// adds a missing key at the end of its section or a missing section at the end of the text, and
// keeps every other byte as it was. The text is Windows-1252; a UTF-8 byte-order mark at its start,
// as some editors write one, is no part of the first line and is written back as it was.
//
// The bytes are kept once, as they came, and nothing per line: each look-up walks the lines and
// decodes only the value it returns, so that a file of millions of lines takes little more memory
// than its size.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class TIniText {
public:
    explicit TIniText(QByteArray inhalt = {});

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> Wert(const QString& sektion, const QString& schluessel) const;

    void Setzen(const QString& sektion, const QString& schluessel, const QString& wert);

    const QByteArray& Inhalt() const { return Text; }

private:
    // One line as places in the text: where it starts, where its line break starts and where the
    // next line starts.
    struct TZeile {
        qsizetype Anfang;
        qsizetype Rumpfende;
        qsizetype Naechste;
    };

    TZeile Zeile_Ab(qsizetype anfang) const;
    QByteArrayView Rumpf(const TZeile& zeile) const;
    // Where the first line after the section's heading starts, or nothing when it has none.
    std::optional<qsizetype> Sektion_Suchen(const QString& sektion) const;
    std::optional<TZeile> Schluessel_Suchen(qsizetype erste, const QString& schluessel) const;
    qsizetype Sektionsende(qsizetype erste) const;
    // Where the line that ends at the place starts.
    qsizetype Vorige_Zeile(qsizetype stelle) const;
    void Einfuegen(qsizetype stelle, const QByteArray& zeile);

    QByteArray Text;
    qsizetype Textanfang = 0; // after the byte-order mark
    QByteArray Zeilenende;
};

// An integer as the profile functions read it: decimal, or hexadecimal after "0x" or "$", with an
// optional sign, in 32 bits (hexadecimal up to FFFFFFFF, read as two's complement). Anything
// else, the empty text among it, is nothing.
std::optional<int> Zahl_Aus_Text(const QString& text);

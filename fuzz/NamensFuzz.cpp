// The name typed into the name dialog, through the high-score record to its bytes in morvanek.dat
// and back, never a crash. The input is typed key by key or pasted at once, as UTF-8 or as UTF-16
// units (lone surrogates among them). The end of a game reads the dialog's text: an empty one
// stores nothing; any other is stored as one 31-byte record after the header, and reads back as
// the text's first 21 characters, each outside Windows-1252 (one outside the basic plane counted
// once) and the zero character as "?": never shorter, never empty.
#include "Ansi.h"
#include "Bestenliste.h"
#include "Name_U.h"
#include "Schriften.h"
#include "support/Eingabe.h"
#include "support/Fuzzhilfen.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtEndian>

#include <bit>

namespace {

using namespace Punktedatei;

constexpr double Datum = 46000.75;

// The text the input stands for, and how it gets into the edit.
struct TEingabe {
    QString Text;
    bool Getippt;
    std::uint16_t Punkte;
};

TEingabe Lesen(const std::uint8_t* daten, std::size_t groesse)
{
    TFuzzdaten zahlen(daten, groesse);
    const auto punkte = zahlen.Zahl<std::uint16_t>();
    const auto art = zahlen.Zahl<std::uint8_t>();
    const std::size_t vorn = std::min<std::size_t>(groesse, 3);
    const char* rest = reinterpret_cast<const char*>(daten + vorn);
    const auto laenge = qsizetype(groesse - vorn);
    QString text = QString::fromUtf8(rest, laenge);
    if (art & 1) {
        text = QString(laenge / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, std::size_t(text.size()) * sizeof(QChar));
    }
    return {text, (art & 2) != 0, punkte};
}

// The characters of a text: a surrogate pair is one, a lone surrogate half one too.
QStringList Zeichen(const QString& text)
{
    QStringList zeichen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paar = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        zeichen << text.mid(i, paar ? 2 : 1);
        i += paar;
    }
    return zeichen;
}

void Eingeben(QLineEdit& feld, const TEingabe& eingabe)
{
    if (!eingabe.Getippt) {
        QGuiApplication::clipboard()->setText(eingabe.Text);
        feld.paste();
        return;
    }
    for (const QString& zeichen : Zeichen(eingabe.Text)) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(&feld, &druck);
        QKeyEvent loslassen(QEvent::KeyRelease, 0, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(&feld, &loslassen);
    }
}

// The name as it reads back: a character the code page holds stays, any other becomes one "?",
// and so does the zero character, which would end the name in the field.
QString Erwartet(const QString& name)
{
    QString erwartet;
    for (const QString& zeichen : Zeichen(name).mid(0, Namenslaenge)) {
        if (zeichen == QChar(0)) {
            erwartet += u'?';
            continue;
        }
        const QString zurueck = TPunkte(zeichen, 0).Name();
        Fuzz_Pruefen(zurueck == zeichen || zurueck == QStringLiteral("?"));
        erwartet += zurueck;
    }
    return erwartet;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    Fuzz_Pruefen(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

// The record of the name in a new file: the header, then the field holding one byte per character
// and zeros after them, the points and the date.
void Satz_Pruefen(const QByteArray& datei, const QString& erwartet, std::uint16_t punkte)
{
    Fuzz_Pruefen(datei.size() == Kopflaenge + Satzlaenge && Hat_Kopf(datei));
    const QByteArrayView satz = QByteArrayView(datei).sliced(Kopflaenge);
    const QByteArrayView feld = satz.first(Namenslaenge);
    Fuzz_Pruefen(Ansi_Dekodieren(feld.first(erwartet.size())) == erwartet);
    Fuzz_Pruefen(feld.sliced(erwartet.size()).count('\0') == Namenslaenge - erwartet.size());
    Fuzz_Pruefen(qFromLittleEndian<std::uint16_t>(satz.data() + Punktestelle) == punkte);
    Fuzz_Pruefen(qFromLittleEndian<std::uint64_t>(satz.data() + Datumsstelle) == std::bit_cast<std::uint64_t>(Datum));
}

void Zurueck_Pruefen(TBestenliste& liste, const QString& erwartet, std::uint16_t punkte)
{
    liste.Bestenliste_Lesen();
    Fuzz_Pruefen(liste.PunkteListe().size() == 1);
    const TPunkte& satz = liste.PunkteListe().front();
    Fuzz_Pruefen(satz.Name() == erwartet && satz.Punkte == punkte && satz.Datum == Datum);
}

// The application and the dialog, made at the first input. Qt makes some of its own objects only
// when first used, and those must outlive the application: a first paste and key press here, before
// the session counts as made, puts their end after the session's.
struct TSitzung {
    int Argc = 1;
    char Programm[11] = "NamensFuzz";
    char* Argv[2] = {Programm, nullptr};
    QApplication Anwendung{Argc, Argv};
    TFName Dialog;

    TSitzung()
    {
        Schriften_Einrichten();
        Eingeben(*Dialog.E_Name, {QStringLiteral("x"), false, 0});
        Eingeben(*Dialog.E_Name, {QStringLiteral("x"), true, 0});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static TSitzung sitzung;
    QLineEdit& feld = *sitzung.Dialog.E_Name;

    const TEingabe eingabe = Lesen(daten, groesse);
    // As at the end of a game: the edit emptied, the name entered, the text read.
    feld.clear();
    Eingeben(feld, eingabe);
    const QString text = feld.text();
    if (text.isEmpty())
        return 0;

    TBestenliste liste(Fuzz_Arbeitsordner());
    QFile::remove(liste.Pfad());
    liste.Punkte_Speichern(TPunkte(text, eingabe.Punkte, Datum));
    const QString erwartet = Erwartet(text);
    Satz_Pruefen(Inhalt(liste.Pfad()), erwartet, eingabe.Punkte);
    Zurueck_Pruefen(liste, erwartet, eingabe.Punkte);
    return 0;
}

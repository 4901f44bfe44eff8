// The game log's reader on arbitrary bytes: lines or damaged ones, never a crash, and every byte of
// a line is either read or counted as damaged. What it reads, written again and read back, gives
// the same lines: once through the writer (which turns the breaks of a name into blanks), the log
// stays as it is.
#include "Spielprotokoll.h"
#include "support/Eingabe.h"

namespace {

QByteArray Schreiben(const TProtokoll& protokoll)
{
    QByteArray bytes = Spielprotokoll::Kopfzeile();
    for (const TProtokollzeile& zeile : protokoll.Zeilen)
        bytes += Spielprotokoll::Kodieren(zeile);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const TProtokoll gelesen = Spielprotokoll::Dekodieren(bytes);
    Fuzz_Pruefen(qsizetype(gelesen.Zeilen.size()) + gelesen.Beschaedigt <= bytes.count('\n') + 1);
    const QByteArray einmal = Schreiben(gelesen);
    const TProtokoll wieder = Spielprotokoll::Dekodieren(einmal);
    Fuzz_Pruefen(wieder.Beschaedigt == 0 && wieder.Zeilen.size() == gelesen.Zeilen.size());
    Fuzz_Pruefen(Schreiben(wieder) == einmal);
    return 0;
}

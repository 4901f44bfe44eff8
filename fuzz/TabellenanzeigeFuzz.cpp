// The cell texts of the high-score table on arbitrary records: the input read as 31-byte records
// as the file holds them. A date shows as "dd.MM.yyyy", with " hh:mm:ss" unless it is midnight, on
// the calendar day of its whole days (or the next, when the time rounds up to midnight), or as
// "00.00.0000" when it lies outside the years 1 to 9999, rounded; a name shows at most 21 characters and
// gives its bytes back when stored again.
#include "Ansi.h"
#include "OleDatum.h"
#include "Punktedatei.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace Punktedatei;

void Pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

const QDate Tag_Null(1899, 12, 30);

void Datum_Pruefen(double datum)
{
    static const QRegularExpression Form(QStringLiteral(R"(^(\d\d\.\d\d\.\d\d\d\d)(?: (\d\d:\d\d:\d\d))?$)"));
    const QString text = Datum_Zeit_Text(datum);
    const double tag = std::trunc(datum);
    const bool im_kalender = tag >= -693593.0 && tag <= 2958465.0;
    if (text == QStringLiteral("00.00.0000")) {
        Pruefen(!im_kalender || tag == 2958465.0); // the year 9999's last moment may round up
        return;
    }
    Pruefen(im_kalender);
    const QRegularExpressionMatch teile = Form.match(text);
    Pruefen(teile.hasMatch());
    const QDate kalendertag = QDate::fromString(teile.captured(1), QStringLiteral("dd.MM.yyyy"));
    Pruefen(kalendertag.isValid());
    const qint64 abstand = Tag_Null.daysTo(kalendertag) - qint64(tag);
    Pruefen(abstand == 0 || abstand == 1);
    if (teile.hasCaptured(2)) {
        const QTime zeit = QTime::fromString(teile.captured(2), QStringLiteral("hh:mm:ss"));
        Pruefen(zeit.isValid() && zeit != QTime(0, 0) && abstand == 0);
    }
}

void Name_Pruefen(const TPunkte& punkte)
{
    const QString name = punkte.Name();
    Pruefen(name.size() <= Namenslaenge && !name.contains(QChar(0)));
    Pruefen(Ansi_Kodieren(name) == punkte.Namensbytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const char* bytes = reinterpret_cast<const char*>(daten);
    for (std::size_t stelle = 0; stelle + Satzlaenge <= groesse; stelle += Satzlaenge) {
        double datum;
        std::memcpy(&datum, bytes + stelle + Datumsstelle, sizeof datum);
        Datum_Pruefen(datum);
        Name_Pruefen(TPunkte::Aus_Namensfeld(QByteArrayView(bytes + stelle, Namenslaenge), 0, datum));
    }
    return 0;
}

// The skin loader on the generated skin and stones: the progress positions of the whole start in
// their order, each skin image where its file is, a missing file left empty, a broken one raising.
#include "Layout_Laden.h"

#include "Fehler.h"
#include "Programmordner.h"
#include "Sonderdateien.h"
#include "Startpositionen.h"
#include "Steinsaetze.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class Layout_LadenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Laufzeitordner_Kopieren(Ordner.path(), {"Layout", "SET1_Kugeln"});
    }

    QString Layoutdatei(const char* basis) const { return Ordner.filePath("Layout/") + basis + ".bmp"; }

    QTemporaryDir Ordner;
    TBildbudget Budget;
};

// The skin reports 1 to 36 (6 to 8 again for each title button), the stones go on from 37 to the
// last position of the splash screen's bar.
TEST_F(Layout_LadenTest, TheStartReportsOnePositionAfterAnotherUpToTheLast)
{
    std::vector<int> positionen;
    const TFortschritt merken = [&positionen](int p) { positionen.push_back(p); };
    const TLayoutbilder bilder = Layout_Laden(Ordner.path(), Budget, merken);
    EXPECT_EQ(positionen, Layoutpositionen());

    TSteinbilder steine;
    int set = 0;
    Steine_Laden(steine, Sets_Finden(Ordner.path()), set, Budget, merken);
    EXPECT_EQ(positionen, Startpositionen());
    EXPECT_EQ(positionen.back(), Fortschritt_Letzte);

    for (const TLayoutschritt& schritt : Layoutschritte)
        EXPECT_FALSE((bilder.*schritt.Bild).isNull()) << schritt.Basis;
}

TEST_F(Layout_LadenTest, AMissingFileLeavesItsImageEmptyAndABrokenOneRaises)
{
    ASSERT_TRUE(QFile::remove(Layoutdatei("Links")));
    const TLayoutbilder ohne_links = Layout_Laden(Ordner.path(), Budget);
    EXPECT_TRUE(ohne_links.Links.isNull());
    EXPECT_FALSE(ohne_links.Fuss.isNull());

    QFile maske(Layoutdatei("Butt_Mask"));
    ASSERT_TRUE(maske.open(QIODevice::WriteOnly | QIODevice::Truncate));
    maske.write("kein Bild");
    maske.close();
    try {
        Layout_Laden(Ordner.path(), Budget);
        ADD_FAILURE() << "no error";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), "Bitmap ist ungültig\n" + Layoutdatei("Butt_Mask"));
    }
}

// Whatever a skin's author puts at a picture's name, the start goes on or ends with the error
// naming the file, and never waits: a pipe, a device or a socket is no bitmap, a folder or a link
// into nothing is a missing picture.
TEST_F(Layout_LadenTest, APipeOrADeviceAtASkinPictureEndsTheStartAtOnce)
{
    const struct {
        const char* basis;
        QImage TLayoutbilder::*bild;
    } bilder[] = {
        {"Kopf", &TLayoutbilder::Kopf},
        {"Symb_Maske", &TLayoutbilder::Close_Maske},
        {"Butt_gedrückt", &TLayoutbilder::Butt_gedrueckt},
    };
    for (const TSonderart art : Alle_Sonderarten)
        for (const auto& b : bilder) {
            const QString datei = Layoutdatei(b.basis);
            const QByteArray vorher = [&] {
                QFile f(datei);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            Sonderdatei_Anlegen(datei, art);
            const auto [bilder_geladen, meldung] = Ohne_Warten(
                [this]() -> std::pair<TLayoutbilder, QString> {
                    try {
                        return {Layout_Laden(Ordner.path(), Budget), {}};
                    } catch (const TFehler& fehler) {
                        return {{}, fehler.Text()};
                    }
                },
                Ordner.filePath("Layout"));
            const std::string fall = std::string(Sonderartname(art)) + " at " + b.basis;
            if (Ist_Vorhanden(art)) {
                EXPECT_EQ(meldung, QString::fromUtf8("Bitmap ist ungültig\n") + datei) << fall;
            } else {
                EXPECT_EQ(meldung, "") << fall;
                EXPECT_TRUE((bilder_geladen.*b.bild).isNull()) << fall;
                EXPECT_FALSE(bilder_geladen.Fuss.isNull()) << fall;
            }
            Sonderdatei_Entfernen(datei);
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(vorher);
            Budget = TBildbudget();
        }
}

// A double of each picture but the masks comes with the generated skin. One of another size than
// twice its picture's, one that is no bitmap, a missing one, and a pipe, a device or anything else
// in a double's place leave just that double out: no error, no wait, the others stay.
TEST_F(Layout_LadenTest, ADoubleIsKeptOnlyAtTwiceItsPicturesSizeAndAFaultyOneIsLeftOut)
{
    const TLayoutbilder einfach = Layout_Laden(Ordner.path(), Budget);
    const TLayoutbilder doppelt = Doppelbilder_Laden(Ordner.path(), einfach, Budget);
    for (const TLayoutschritt& schritt : Layoutschritte) {
        SCOPED_TRACE(schritt.Basis);
        EXPECT_EQ((doppelt.*schritt.Bild).isNull(), schritt.Maske);
        if (!schritt.Maske) {
            EXPECT_EQ((doppelt.*schritt.Bild).size(), (einfach.*schritt.Bild).size() * 2);
        }
    }

    const auto schreiben = [](const QString& datei, const QByteArray& inhalt) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    };
    const auto bmp = [](QSize groesse) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "BMP");
        return bytes;
    };
    const QString kopf = Ordner.filePath("Layout/Kopf@2x.bmp");
    const struct {
        const char* fall;
        std::function<void()> verderben;
    } faelle[] = {
        {"one pixel too wide", [&] { schreiben(kopf, bmp(einfach.Kopf.size() * 2 + QSize(1, 0))); }},
        {"the plain size", [&] { schreiben(kopf, bmp(einfach.Kopf.size())); }},
        {"no bitmap", [&] { schreiben(kopf, "kein Bild"); }},
        {"missing", [&] { ASSERT_TRUE(QFile::remove(kopf)); }},
    };
    const auto pruefen = [&](const std::string& fall) {
        const TLayoutbilder geladen = Ohne_Warten(
            [&] {
                TBildbudget budget;
                return Doppelbilder_Laden(Ordner.path(), einfach, budget);
            },
            Ordner.filePath("Layout"));
        EXPECT_TRUE(geladen.Kopf.isNull()) << fall;
        EXPECT_EQ(geladen.Fuss.size(), einfach.Fuss.size() * 2) << fall;
    };
    for (const auto& fall : faelle) {
        fall.verderben();
        pruefen(fall.fall);
    }
    for (const TSonderart art : Alle_Sonderarten) {
        QFile::remove(kopf);
        Sonderdatei_Anlegen(kopf, art);
        pruefen(Sonderartname(art));
        Sonderdatei_Entfernen(kopf);
    }
}

} // namespace

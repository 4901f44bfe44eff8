// Opening a file to read it without waiting: a regular file is read up to its size, anything else
// at the name (a pipe, a device, a socket, a folder) is refused at once.
#include "Lesedatei.h"

#include "Sonderdateien.h"
#include "Testdateien.h"

namespace {

std::filesystem::path Pfad(const QString& pfad) { return std::filesystem::path(QFile::encodeName(pfad).toStdString()); }

class LesedateiTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    QString Name = Ordner.filePath(QStringLiteral("bild.bmp"));
};

TEST_F(LesedateiTest, ReadsARegularFileInPartsUpToItsEnd)
{
    Datei_Schreiben(Name, "0123456789");
    TLesedatei datei(Pfad(Name));
    ASSERT_TRUE(datei.Offen());
    EXPECT_EQ(datei.Groesse(), 10);
    EXPECT_EQ(datei.Lesen(4), "0123");
    EXPECT_EQ(datei.Lesen(0), "");
    EXPECT_EQ(datei.Lesen(100), "456789");
    EXPECT_EQ(datei.Lesen(1), "");
    EXPECT_FALSE(datei.Fehler());

    // The same through a link, and an empty file.
    ASSERT_TRUE(QFile::link(Name, Ordner.filePath(QStringLiteral("link.bmp"))));
    EXPECT_EQ(TLesedatei(Pfad(Ordner.filePath(QStringLiteral("link.bmp")))).Lesen(3), "012");
    Datei_Schreiben(Ordner.filePath(QStringLiteral("leer.bmp")), "");
    TLesedatei leer(Pfad(Ordner.filePath(QStringLiteral("leer.bmp"))));
    EXPECT_TRUE(leer.Offen());
    EXPECT_EQ(leer.Groesse(), 0);
    EXPECT_EQ(leer.Lesen(5), "");
}

TEST_F(LesedateiTest, AnythingButARegularFileIsRefusedWithoutWaiting)
{
    for (const TSonderart art : Alle_Sonderarten) {
        Sonderdatei_Anlegen(Name, art);
        const auto gelesen = Ohne_Warten(
            [this] {
                TLesedatei datei(Pfad(Name));
                return std::make_tuple(datei.Offen(), datei.Groesse(), datei.Lesen(64));
            },
            Ordner.path());
        EXPECT_EQ(gelesen, std::make_tuple(false, qint64(0), QByteArray())) << Sonderartname(art);
        Sonderdatei_Entfernen(Name);
    }
    EXPECT_FALSE(TLesedatei(Pfad(Ordner.filePath(QStringLiteral("fehlt.bmp")))).Offen());
}

} // namespace

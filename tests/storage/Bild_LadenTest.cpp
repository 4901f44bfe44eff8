// Bild_Laden: BMP files of every depth the reader knows, missing files, files that are no
// bitmap or are cut short, run-length data that skips pixels, and names in UTF-8 or Windows-1252.
#include "Bild_Laden.h"
#include "BmpKopf.h"
#include "Fehler.h"
#include "Sonderdateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

namespace {

void U16(QByteArray& b, unsigned v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }

void U32(QByteArray& b, unsigned v)
{
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}

// The parts of a BMP file that a case varies.
struct TBmp {
    int Breite = 2;
    int Hoehe = 2; // negative: rows stored top-down
    int Bits = 24;
    int Kompression = 0;
    int Kopf = 40;                 // 12 (old form), 40, 108 or 124
    QVector<unsigned> Farben = {}; // palette entries 0x00RRGGBB
    QVector<unsigned> Masken = {}; // red, green, blue (and alpha in a longer header)
    QByteArray Pixel = {};
};

QByteArray Infokopf(const TBmp& b)
{
    QByteArray info;
    U32(info, unsigned(b.Kopf));
    if (b.Kopf == 12) {
        U16(info, unsigned(b.Breite));
        U16(info, unsigned(b.Hoehe));
        U16(info, 1);
        U16(info, unsigned(b.Bits));
        return info;
    }
    U32(info, unsigned(b.Breite));
    U32(info, unsigned(b.Hoehe));
    U16(info, 1);
    U16(info, unsigned(b.Bits));
    U32(info, unsigned(b.Kompression));
    U32(info, unsigned(b.Pixel.size()));
    U32(info, 2835);
    U32(info, 2835);
    U32(info, unsigned(b.Farben.size()));
    U32(info, 0);
    for (unsigned maske : b.Masken)
        U32(info, maske);
    info.append(QByteArray(b.Kopf > 40 ? b.Kopf - info.size() : 0, '\0'));
    return info;
}

QByteArray Bmp(const TBmp& b)
{
    QByteArray info = Infokopf(b);
    for (unsigned farbe : b.Farben) {
        U32(info, farbe);
        if (b.Kopf == 12)
            info.chop(1);
    }
    QByteArray datei("BM");
    U32(datei, unsigned(14 + info.size() + b.Pixel.size()));
    U32(datei, 0);
    U32(datei, unsigned(14 + info.size()));
    return datei + info + b.Pixel;
}

QByteArray Bytes(std::initializer_list<int> werte)
{
    QByteArray bytes;
    for (int wert : werte)
        bytes.append(char(wert));
    return bytes;
}

// A 2 × 2 picture: the top row, then the bottom row.
QImage Vier(QRgb ol, QRgb or_, QRgb ul, QRgb ur)
{
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.setPixel(0, 0, ol);
    bild.setPixel(1, 0, or_);
    bild.setPixel(0, 1, ul);
    bild.setPixel(1, 1, ur);
    return bild;
}

// A picture with a different colour in every pixel, so that any misplaced pixel shows.
QImage Muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y + 40) % 256));
    return bild;
}

void Schreiben(const std::filesystem::path& pfad, const QByteArray& inhalt)
{
    std::ofstream(pfad, std::ios::binary).write(inhalt.constData(), inhalt.size());
}

std::filesystem::path Pfad(const QString& pfad) { return std::filesystem::path(QFile::encodeName(pfad).toStdString()); }

class BildLaden : public ::testing::Test {
protected:
    QString Basis(const QString& name) const { return Ordner.filePath(name); }

    void Ablegen(const QString& name, const QByteArray& inhalt) const { Schreiben(Pfad(Basis(name + ".bmp")), inhalt); }

    QByteArray Gespeichert(const QImage& bild) const
    {
        const QString datei = Basis("gespeichert.bmp");
        EXPECT_TRUE(bild.save(datei, "BMP"));
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The error of the file: its first line, then the file's path.
    void Erwarte_Fehler(const QString& name, const QString& meldung)
    {
        try {
            Bild_Laden(Basis(name), Budget);
            ADD_FAILURE() << name.toStdString() << " was accepted";
        } catch (const TFehler& fehler) {
            EXPECT_EQ(fehler.Text(), meldung + '\n' + Basis(name) + ".bmp") << name.toStdString();
        }
    }

    void Erwarte_Ungueltig(const QString& name) { Erwarte_Fehler(name, QString::fromUtf8("Bitmap ist ungültig")); }

    void Erwarte_Zu_Gross(const QString& name, QSize groesse)
    {
        Erwarte_Fehler(
            name, QString::fromUtf8("Bitmap ist zu groß (%1 × %2 Pixel)").arg(groesse.width()).arg(groesse.height()));
    }

    QTemporaryDir Ordner;
    TBildbudget Budget;
};

TEST_F(BildLaden, ReadsEveryDepthAsRgb32WithItsPixels)
{
    const QImage muster = Muster(37, 21); // an odd width, so that rows are padded
    const struct {
        const char* name;
        QImage bild;
    } faelle[] = {
        {"rgb24", muster},
        {"indexed8", muster.convertToFormat(QImage::Format_Indexed8)},
        {"mono", muster.convertToFormat(QImage::Format_Mono)},
    };
    for (const auto& fall : faelle) {
        Ablegen(fall.name, Gespeichert(fall.bild));
        const QImage geladen = Bild_Laden(Basis(fall.name), Budget);
        EXPECT_EQ(geladen.format(), QImage::Format_RGB32) << fall.name;
        EXPECT_EQ(geladen, fall.bild.convertToFormat(QImage::Format_RGB32)) << fall.name;
    }
}

TEST_F(BildLaden, ReadsTheOtherLayoutsOfBmp)
{
    constexpr QRgb rot = qRgb(255, 0, 0), gruen = qRgb(0, 255, 0), blau = qRgb(0, 0, 255);
    constexpr QRgb weiss = qRgb(255, 255, 255), schwarz = qRgb(0, 0, 0);
    // Rows are stored bottom-up, each padded to four bytes.
    const struct {
        const char* name;
        TBmp bmp;
        QImage erwartet;
    } faelle[] = {
        // clang-format off
        {"4 bits", {.Bits = 4, .Farben = {0, 0xFF0000, 0x00FF00, 0x0000FF},
                    .Pixel = Bytes({0x12, 0, 0, 0, 0x30, 0, 0, 0})},
         Vier(blau, schwarz, rot, gruen)},
        {"8 bits, 4 colours", {.Bits = 8, .Farben = {0, 0xFF0000, 0x00FF00, 0x0000FF},
                               .Pixel = Bytes({1, 2, 0, 0, 3, 0, 0, 0})},
         Vier(blau, schwarz, rot, gruen)},
        {"16 bits 5-5-5", {.Bits = 16, .Pixel = Bytes({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F})},
         Vier(qRgb(0, 0, 248), qRgb(248, 248, 248), qRgb(248, 0, 0), qRgb(0, 248, 0))},
        {"16 bits 5-6-5", {.Bits = 16, .Kompression = 3, .Masken = {0xF800, 0x07E0, 0x001F},
                           .Pixel = Bytes({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF})},
         Vier(qRgb(0, 0, 248), qRgb(248, 252, 248), qRgb(248, 0, 0), qRgb(0, 252, 0))},
        {"32 bits", {.Bits = 32, .Pixel = Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0})},
         Vier(blau, weiss, rot, gruen)},
        // the alpha of a version 5 header is dropped, the colour kept
        {"32 bits with alpha", {.Bits = 32, .Kompression = 3, .Kopf = 124,
                                .Masken = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                                .Pixel = Bytes({0, 0, 255, 128, 0, 255, 0, 0, 255, 0, 0, 64, 255, 255, 255, 255})},
         Vier(blau, weiss, rot, gruen)},
        {"old header", {.Kopf = 12, .Pixel = Bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})},
         Vier(blau, weiss, rot, gruen)},
        {"top-down", {.Hoehe = -2, .Pixel = Bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})},
         Vier(rot, gruen, blau, weiss)},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        Ablegen("bild", Bmp(fall.bmp));
        const QImage geladen = Bild_Laden(Basis("bild"), Budget);
        EXPECT_EQ(geladen.format(), QImage::Format_RGB32) << fall.name;
        EXPECT_EQ(geladen, fall.erwartet) << fall.name;
    }
}

TEST_F(BildLaden, MissingFileGivesAnEmptyImage)
{
    QDir(Ordner.path()).mkdir("ordner.bmp");
    EXPECT_TRUE(Bild_Laden(Basis("fehlt"), Budget).isNull());
    EXPECT_TRUE(Bild_Laden(Basis("ordner"), Budget).isNull()); // a folder is no file
    EXPECT_TRUE(Bild_Laden(Basis("unterordner/fehlt"), Budget).isNull());
}

// A pipe, a device or a socket at a picture's name is no bitmap: it is said so at once, without
// waiting for a writer or reading the device, also under the Windows form of the name. A folder
// or a link that leads nowhere is no file at all.
TEST_F(BildLaden, APipeOrADeviceIsNoBitmapAndNeverWaitedFor)
{
    const QString utf8 = Basis("bild.bmp");
    const QString vorlage = Basis("vorlage.bmp");
    const QByteArray ansi = QFile::encodeName(Ordner.path())
                            + "/Butt_gedr\xFC"
                              "ckt.bmp";
    for (const TSonderart art : Alle_Sonderarten) {
        Sonderdatei_Anlegen(utf8, art);
        // The name in Windows-1252 is no UTF-8: the thing is made under another name and moved.
        Sonderdatei_Anlegen(vorlage, art);
        ASSERT_EQ(::rename(QFile::encodeName(vorlage).constData(), ansi.constData()), 0);
        for (const QString& name : {QStringLiteral("bild"), QString::fromUtf8("Butt_gedrückt")}) {
            const QString meldung = Ohne_Warten(
                [&] {
                    try {
                        return Bild_Laden(Basis(name), Budget).isNull() ? QStringLiteral("<leer>")
                                                                        : QStringLiteral("<Bild>");
                    } catch (const TFehler& fehler) {
                        return fehler.Text();
                    }
                },
                Ordner.path());
            const QString erwartet = Ist_Vorhanden(art)
                                         ? QString::fromUtf8("Bitmap ist ungültig\n") + Basis(name) + ".bmp"
                                         : QStringLiteral("<leer>");
            EXPECT_EQ(meldung, erwartet) << Sonderartname(art) << " at " << name.toStdString();
        }
        ASSERT_EQ(::rename(ansi.constData(), QFile::encodeName(vorlage).constData()), 0);
        Sonderdatei_Entfernen(vorlage);
        Sonderdatei_Entfernen(utf8);
    }
}

TEST_F(BildLaden, FileThatIsNoReadableBitmapRaisesTheError)
{
    QByteArray png;
    {
        const QString datei = Basis("bild.png");
        Muster(4, 4).save(datei, "PNG");
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        png = f.readAll();
    }
    const QByteArray gut = Gespeichert(Muster(8, 8));
    QByteArray null_breite = gut;
    null_breite[18] = 0;
    QByteArray zwei_ebenen = gut;
    zwei_ebenen[26] = 2;
    QByteArray zwoelf_bits = gut;
    zwoelf_bits[28] = 12;
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        // clang-format off
        {"leer", {}},
        {"text", "Dies ist kein Bild."},
        {"png", png},
        {"nur_kopf", gut.left(14)},
        {"null_breite", null_breite},
        {"zwei_ebenen", zwei_ebenen},
        {"zwoelf_bits", zwoelf_bits},
        // a height that has no positive counterpart, and a width below 0: no size at all
        {"kleinste_hoehe", Bmp({.Breite = 1, .Hoehe = INT32_MIN, .Bits = 32})},
        {"negative_breite", Bmp({.Breite = -5000, .Hoehe = 2, .Bits = 32})},
        // too large, but broken first: the size does not count
        {"riesig_zwoelf_bits", Bmp({.Breite = 60000, .Hoehe = 60000, .Bits = 12})},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        Ablegen(fall.name, fall.inhalt);
        Erwarte_Ungueltig(fall.name);
    }
}

// A picture the program does not take for its size is named so, with the size its header
// announces (rows stored top-down count as many rows), before anything of it is read.
TEST_F(BildLaden, ATooLargePictureSaysSoWithItsSize)
{
    const struct {
        const char* name;
        QByteArray inhalt;
        QSize groesse;
    } faelle[] = {
        // clang-format off
        // 60000 × 60000 pixels announced by a few bytes of run-length data
        {"riesig", Bmp({.Breite = 60000, .Hoehe = 60000, .Bits = 8, .Kompression = 1,
                        .Farben = {0, 0xFFFFFF}, .Pixel = Bytes({0, 1})}), {60000, 60000}},
        // sizes whose byte counts would overflow
        {"ueberlauf", Bmp({.Breite = INT32_MAX, .Hoehe = INT32_MAX, .Bits = 32}), {INT32_MAX, INT32_MAX}},
        {"von_oben", Bmp({.Breite = 3, .Hoehe = -5000, .Bits = 24}), {3, 5000}},
        {"alter_kopf", Bmp({.Breite = 5000, .Hoehe = 2, .Kopf = 12}), {5000, 2}},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        Ablegen(fall.name, fall.inhalt);
        Erwarte_Zu_Gross(fall.name, fall.groesse);
    }
}

// A valid stone picture of the largest size once the skin holds part of the budget.
TEST_F(BildLaden, APictureBeyondWhatTheBudgetHasLeftSaysSoWithItsSize)
{
    Ablegen("haut", Gespeichert(Muster(64, 64)));
    Ablegen("stein", Bmp({.Breite = Hoechste_Seitenlaenge,
                          .Hoehe = Hoechste_Seitenlaenge,
                          .Bits = 8,
                          .Kompression = 1,
                          .Farben = {0, 0xFFFFFF},
                          .Pixel = Bytes({0, 1})}));
    EXPECT_EQ(Bild_Laden(Basis("stein"), Budget).size(), QSize(Hoechste_Seitenlaenge, Hoechste_Seitenlaenge));
    Budget = TBildbudget();
    const QImage haut = Bild_Laden(Basis("haut"), Budget);
    Erwarte_Zu_Gross("stein", {Hoechste_Seitenlaenge, Hoechste_Seitenlaenge});
}

// Run-length data of a few bytes can announce any size: no side may exceed what a skin needs.
TEST_F(BildLaden, AnImageLargerThanAnySkinNeedsIsRefused)
{
    const struct {
        QSize groesse;
        bool erlaubt;
    } faelle[] = {
        {{4096, 1}, true}, {{1, 4096}, true}, {{4097, 1}, false}, {{1, 4097}, false}, {{5792, 5792}, false},
    };
    for (const auto& fall : faelle) {
        const QString name = QStringLiteral("rle_%1x%2").arg(fall.groesse.width()).arg(fall.groesse.height());
        Ablegen(name, Bmp({.Breite = fall.groesse.width(),
                           .Hoehe = fall.groesse.height(),
                           .Bits = 8,
                           .Kompression = 1,
                           .Farben = {0, 0xFFFFFF},
                           .Pixel = Bytes({0, 1})}));
        if (fall.erlaubt)
            EXPECT_EQ(Bild_Laden(Basis(name), Budget).size(), fall.groesse);
        else
            Erwarte_Zu_Gross(name, fall.groesse);
    }
}

// The images loaded into one budget together: one more than fits is refused before it is
// decoded, and fits again once an image held is given back.
TEST_F(BildLaden, TheImagesLoadedTogetherStayWithinTheirBudget)
{
    Ablegen("bild", Gespeichert(Muster(64, 64)));
    Budget = TBildbudget(3 * Bildbytes(64, 64));
    std::vector<QImage> gehalten;
    for (int i = 0; i < 3; ++i)
        gehalten.push_back(Bild_Laden(Basis("bild"), Budget));
    Erwarte_Zu_Gross("bild", {64, 64});
    Budget.Freigeben(gehalten.back());
    EXPECT_EQ(Bild_Laden(Basis("bild"), Budget), Muster(64, 64));
}

// A file is refused when it holds much more than its header announces (what it holds beyond is
// never used), a little more is allowed.
TEST_F(BildLaden, AFileMuchLongerThanItsHeaderAnnouncesIsRefused)
{
    const QByteArray gut = Gespeichert(Muster(13, 9));
    Ablegen("etwas_mehr", gut + QByteArray(Erlaubter_Ueberhang, 'x'));
    EXPECT_EQ(Bild_Laden(Basis("etwas_mehr"), Budget), Muster(13, 9));
    Ablegen("viel_mehr", gut + QByteArray(Erlaubter_Ueberhang + 1, 'x'));
    Erwarte_Ungueltig("viel_mehr");
}

TEST_F(BildLaden, FileCutShortIsRejectedAtEveryDepth)
{
    const QImage muster = Muster(13, 9);
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        // clang-format off
        {"rgb24", Gespeichert(muster)},
        {"indexed8", Gespeichert(muster.convertToFormat(QImage::Format_Indexed8))},
        {"mono", Gespeichert(muster.convertToFormat(QImage::Format_Mono))},
        {"rle8", Bmp({.Breite = 4, .Bits = 8, .Kompression = 1, .Farben = {0, 0xFF0000},
                      .Pixel = Bytes({4, 1, 0, 0, 4, 1, 0, 1})})},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        Ablegen(fall.name, fall.inhalt);
        EXPECT_FALSE(Bild_Laden(Basis(fall.name), Budget).isNull()) << fall.name;
        const std::string name = fall.name;
        for (const qsizetype fehlend : {qsizetype(1), fall.inhalt.size() / 3}) {
            Ablegen(fall.name, fall.inhalt.chopped(fehlend));
            Erwarte_Ungueltig(fall.name);
        }
    }
}

// Run-length data may end a row or the whole picture early; the pixels it skips get colour 0 of
// the palette instead of whatever the memory held before.
TEST_F(BildLaden, PixelsSkippedByRunLengthDataGetPaletteColourZero)
{
    const QVector<unsigned> palette = {0x00FF00, 0x0000FF, 0xFF0000};
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        // bottom row: 2 pixels of colour 1, end of row; then end of picture
        {"rle8", Bmp({6, 3, 8, 1, 40, palette, {}, Bytes({2, 0x01, 0, 0, 0, 1})})},
        {"rle4", Bmp({6, 3, 4, 2, 40, palette, {}, Bytes({2, 0x11, 0, 0, 0, 1})})},
    };
    for (const auto& fall : faelle) {
        Ablegen(fall.name, fall.inhalt);
        const QImage bild = Bild_Laden(Basis(fall.name), Budget);
        ASSERT_EQ(bild.size(), QSize(6, 3)) << fall.name;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) {
                const QRgb erwartet = (y == 2 && x < 2) ? qRgb(0, 0, 255) : qRgb(0, 255, 0);
                EXPECT_EQ(bild.pixel(x, y), erwartet) << fall.name << " at " << x << "," << y;
            }
    }
}

// "Butt_gedrückt.bmp" copied from Windows arrives with the ü as the single byte 0xFC.
TEST_F(BildLaden, FindsANameWithUmlautInUtf8AndInWindows1252)
{
    const QImage utf8_bild = Muster(5, 5);
    const QImage ansi_bild = Muster(6, 4);
    const QByteArray ordner = QFile::encodeName(Ordner.path());
    const std::filesystem::path utf8 = Pfad(Basis(QString::fromUtf8("Butt_gedrückt.bmp")));
    const std::filesystem::path ansi = std::filesystem::path((ordner
                                                              + "/Butt_gedr\xFC"
                                                                "ckt.bmp")
                                                                 .toStdString());
    const QString basis = Basis(QString::fromUtf8("Butt_gedrückt"));

    Schreiben(ansi, Gespeichert(ansi_bild));
    EXPECT_EQ(Bild_Laden(basis, Budget), ansi_bild);

    Schreiben(utf8, Gespeichert(utf8_bild));
    EXPECT_EQ(Bild_Laden(basis, Budget), utf8_bild) << "the UTF-8 name comes first";

    std::filesystem::remove(ansi);
    EXPECT_EQ(Bild_Laden(basis, Budget), utf8_bild);
}

} // namespace

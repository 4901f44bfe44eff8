// Runs the picture generator into a temporary folder and checks what the program's loaders rely on:
// names, formats, sizes, masks and stones that can be told apart; and the pictures compiled in.

#include "Bildressourcen.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

const QPoint Mitte(16, 16); // of a stone

struct TErwartetesBild {
    const char* Pfad; // relative to the program's folder, UTF-8
    int Breite;
    int Hoehe;
};

// The skin pictures that also come at twice their size: all but the masks.
// clang-format off
const char* const Doppelte_Skinbilder[] = {
    "Kopf", "Ecke_olinks", "Ecke_ulinks", "Fuss", "Links", "Minimize_1", "Minimize_2", "Maximize_1",
    "Maximize_2", "Close_1", "Close_2", "Butt_normal", "Butt_markiert", "Butt_gedr\xC3\xBC" "ckt",
};
// clang-format on

double Helligkeit(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

double Mittlere_Helligkeit(const QImage& bild)
{
    double summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            summe += Helligkeit(bild.pixel(x, y));
    return summe / (bild.width() * bild.height());
}

int Farbabstand(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class Bildgenerator : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ordner = std::make_unique<QTemporaryDir>();
        Rueckgabewert = QProcess::execute(TAVELIN_BILDGENERATOR, {"--runtime", Ordner->path()});
    }
    static void TearDownTestSuite() { Ordner.reset(); }

    static QString Pfad(const QString& relativ) { return QDir(Ordner->path()).filePath(relativ); }

    // Loads a bitmap as the program does and checks that it is one.
    static QImage Bitmap(const QString& relativ)
    {
        QImageReader leser(Pfad(relativ));
        EXPECT_EQ(leser.format(), "bmp") << relativ.toStdString();
        return leser.read();
    }

    static QImage Stein(const QString& satz, int nummer)
    {
        return Bitmap(QString("%1/Steine%2.bmp").arg(satz).arg(nummer));
    }

    static QStringList Steinsaetze()
    {
        return QDir(Ordner->path()).entryList({"SET*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    static inline std::unique_ptr<QTemporaryDir> Ordner;
    static inline int Rueckgabewert = -1;
};

TEST_F(Bildgenerator, Succeeds) { EXPECT_EQ(Rueckgabewert, 0); }

TEST_F(Bildgenerator, EverySkinBitmapHasItsNameAndSize)
{
    // clang-format off
    const TErwartetesBild skin[] = {
        {"Layout/Kopf.bmp", 863, 100},         {"Layout/Ecke_olinks.bmp", 27, 100},
        {"Layout/Ecke_ulinks.bmp", 60, 27},    {"Layout/Fuss.bmp", 830, 27},
        {"Layout/Links.bmp", 154, 480},        {"Layout/Minimize_1.bmp", 12, 12},
        {"Layout/Minimize_2.bmp", 12, 12},     {"Layout/Maximize_1.bmp", 12, 12},
        {"Layout/Maximize_2.bmp", 12, 12},     {"Layout/Close_1.bmp", 12, 12},
        {"Layout/Close_2.bmp", 12, 12},        {"Layout/Symb_Maske.bmp", 12, 12},
        {"Layout/Butt_normal.bmp", 154, 30},   {"Layout/Butt_markiert.bmp", 154, 30},
        {"Layout/Butt_gedr\xC3\xBC" "ckt.bmp", 154, 30}, {"Layout/Butt_Mask.bmp", 154, 30},
    };
    // clang-format on
    for (const TErwartetesBild& erwartet : skin) {
        SCOPED_TRACE(erwartet.Pfad);
        EXPECT_EQ(Bitmap(QString::fromUtf8(erwartet.Pfad)).size(), QSize(erwartet.Breite, erwartet.Hoehe));
    }
    EXPECT_EQ(QDir(Pfad("Layout")).entryList(QDir::Files).size(), std::size(skin) + std::size(Doppelte_Skinbilder));
    // The name with ü is stored in UTF-8 bytes.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Ordner->path().toStdString()) / "Layout"
                                        / "Butt_gedr\xC3\xBC"
                                          "ckt.bmp"));
}

// Every skin picture but the two masks is drawn a second time at twice its size, under its name
// with @2x before the extension: the same drawing, so that shrunk smoothly it comes close to the
// plain picture, and sharper than the plain picture blown up.
TEST_F(Bildgenerator, EverySkinPictureButTheMasksHasADoubleOfTheSameDrawing)
{
    for (const char* basis : Doppelte_Skinbilder) {
        SCOPED_TRACE(basis);
        const QString name = QString::fromUtf8(basis);
        const QImage einfach = Bitmap("Layout/" + name + ".bmp").convertToFormat(QImage::Format_RGB32);
        const QImage doppelt = Bitmap("Layout/" + name + "@2x.bmp").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(doppelt.size(), einfach.size() * 2);
        const QImage verkleinert = doppelt.scaled(einfach.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .convertToFormat(QImage::Format_RGB32);
        double abstand = 0;
        for (int y = 0; y < einfach.height(); ++y)
            for (int x = 0; x < einfach.width(); ++x)
                abstand += Farbabstand(verkleinert.pixel(x, y), einfach.pixel(x, y));
        EXPECT_LT(abstand / (einfach.width() * einfach.height()), 24.0);
        // The foot strip and the side panel are bands of tones, one to a row or column: their double
        // is their blow-up. Everything else has shapes drawn on it.
        if (name != "Fuss" && name != "Links") {
            EXPECT_NE(doppelt, einfach.scaled(doppelt.size())) << "not the plain picture blown up";
        }
    }
}

TEST_F(Bildgenerator, MasksAreBlackOnTheButtonAndWhiteAround)
{
    struct TMaske {
        const char* Pfad;
        QPoint Aktiv;
        QPoint Inaktiv;
    };
    const TMaske masken[] = {{"Layout/Symb_Maske.bmp", {6, 6}, {0, 0}},
                             {"Layout/Butt_Mask.bmp", {77, 15}, {0, 0}},
                             {"Layout/Butt_Mask.bmp", {3, 15}, {153, 29}}};
    for (const TMaske& maske : masken) {
        SCOPED_TRACE(maske.Pfad);
        const QImage bild = Bitmap(maske.Pfad);
        EXPECT_EQ(bild.pixel(maske.Aktiv) & 0xFFFFFF, 0u);
        EXPECT_EQ(bild.pixel(maske.Inaktiv) & 0xFFFFFF, 0xFFFFFFu);
        // No shades between: a hit test sees exactly the drawn shape.
        std::set<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(farben, (std::set<QRgb>{0x000000, 0xFFFFFF}));
    }
}

TEST_F(Bildgenerator, StoneSetsHoldTenDistinctStones)
{
    ASSERT_GE(Steinsaetze().size(), 3);
    for (const QString& satz : Steinsaetze()) {
        SCOPED_TRACE(satz.toStdString());
        std::vector<QRgb> farben;
        for (int nummer = 1; nummer <= 5; ++nummer) {
            const QImage schlicht = Stein(satz, nummer);
            const QImage markiert = Stein(satz, nummer + 5);
            ASSERT_EQ(schlicht.size(), QSize(32, 32));
            ASSERT_EQ(markiert.size(), QSize(32, 32));
            EXPECT_GT(Mittlere_Helligkeit(markiert), Mittlere_Helligkeit(schlicht) + 10) << "stone " << nummer;
            farben.push_back(schlicht.pixel(Mitte)); // every style shows its colour in the middle
        }
        for (std::size_t a = 0; a < farben.size(); ++a)
            for (std::size_t b = a + 1; b < farben.size(); ++b)
                EXPECT_GT(Farbabstand(farben[a], farben[b]), 60) << "colours " << a + 1 << " and " << b + 1;
    }
}

// The larger picture is the same drawing: shrunk to 32 × 32 it differs from the stone file only by
// the rounding of edges, while another stone differs everywhere it is drawn.
TEST_F(Bildgenerator, EveryStoneHasTheSameDrawingAt128Pixels)
{
    const auto mittlerer_abstand = [](const QImage& a, const QImage& b) {
        double summe = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                summe += Farbabstand(a.pixel(x, y), b.pixel(x, y));
        return summe / (a.width() * a.height());
    };
    for (const QString& satz : Steinsaetze()) {
        for (int nummer = 1; nummer <= 10; ++nummer) {
            SCOPED_TRACE((satz + QString(" stone %1").arg(nummer)).toStdString());
            const QImage gross = Bitmap(QString("%1/Steine%2@4x.bmp").arg(satz).arg(nummer));
            ASSERT_EQ(gross.size(), QSize(128, 128));
            const QImage verkleinert = gross.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage anderer = Stein(satz, nummer % 10 + 1);
            EXPECT_LT(mittlerer_abstand(verkleinert, Stein(satz, nummer)), 12);
            EXPECT_GT(mittlerer_abstand(verkleinert, anderer), 3 * mittlerer_abstand(verkleinert, Stein(satz, nummer)));
        }
    }
}

TEST_F(Bildgenerator, ShapeSetTellsColoursApartByBrightness)
{
    std::vector<double> helligkeiten;
    for (int nummer = 1; nummer <= 5; ++nummer)
        helligkeiten.push_back(Helligkeit(Stein("SET3_Formen", nummer).pixel(Mitte)));
    std::sort(helligkeiten.begin(), helligkeiten.end());
    for (std::size_t i = 1; i < helligkeiten.size(); ++i)
        EXPECT_GT(helligkeiten[i] - helligkeiten[i - 1], 30) << "between the " << i << ". and the next";
}

TEST(Bildressourcen, LoadFromTheResources)
{
    struct TErwartet {
        TBildressource Bild;
        const char* Format;
        QSize Groesse;
        QPoint Klar; // a transparent pixel, if the picture has any
        QPoint Deckend;
    };
    const QPoint keiner(-1, -1);
    const TErwartet bilder[] = {{TBildressource::Programmsymbol, "png", {32, 32}, {7, 7}, {3, 3}},
                                {TBildressource::Logo, "png", {60, 41}, {0, 0}, {30, 33}},
                                {TBildressource::Startbild, "jpeg", {250, 168}, keiner, {125, 84}}};
    for (const TErwartet& erwartet : bilder) {
        const QString pfad = Ressourcenpfad(erwartet.Bild);
        SCOPED_TRACE(pfad.toStdString());
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), erwartet.Format);
        const QImage bild = leser.read();
        ASSERT_EQ(bild.size(), erwartet.Groesse);
        if (erwartet.Klar != keiner) {
            EXPECT_EQ(qAlpha(bild.pixel(erwartet.Klar)), 0);
        }
        EXPECT_EQ(qAlpha(bild.pixel(erwartet.Deckend)), 255);
    }
}

} // namespace

// Runs the picture generator into a temporary folder and checks what the program's loaders rely on:
// names, formats, sizes, masks and stones that can be told apart; and the pictures compiled in.

#include "EmbeddedAssets.h"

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

// Every stone is checked at 32 × 32, so this point lies just below and right of the exact centre.
const QPoint Middle(16, 16); // of a stone

struct ExpectedPicture {
    const char* path; // relative to the program's folder, UTF-8
    int width;
    int height;
};

// Weighs red, green and blue as 0.299, 0.587 and 0.114, giving 0 for black and 255 for white; pure
// red gives about 76.
double luminance(QRgb pixel) { return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); }

// Averages the luminance over every pixel; an empty image would give 0 / 0, a NaN that fails any
// comparison made with it.
double meanLuminance(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += luminance(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// Sums the absolute differences of the three channels and ignores alpha, so it runs from 0 to 765;
// (100, 0, 0) against (40, 0, 0) gives exactly 60, which the check for distinct stones below still
// rejects.
int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class GeneratedFolder : public ::testing::Test {
protected:
    // Runs once for all tests of the fixture, so the generator draws the folder only once. The
    // exit code is stored rather than asserted, so the other tests still inspect whatever was
    // written while GeneratorSucceeds reports the failure.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        exitCode = QProcess::execute(TAVELIN_ASSETS_EXE, {"--runtime", folder->path()});
    }
    // Destroying the QTemporaryDir removes the folder and everything the generator wrote, since
    // automatic removal is left on.
    static void TearDownTestSuite() { folder.reset(); }

    static QString pathOf(const QString& relative) { return QDir(folder->path()).filePath(relative); }

    // Loads a bitmap as the program does and checks that it is one.
    static QImage bitmap(const QString& relative)
    {
        QImageReader reader(pathOf(relative));
        // An EXPECT rather than an ASSERT, so a wrong format is reported while the picture is
        // still read and its size still checked.
        EXPECT_EQ(reader.format(), "bmp") << relative.toStdString();
        return reader.read();
    }

    static QImage stone(const QString& set, int number)
    {
        return bitmap(QString("%1/Steine%2.bmp").arg(set).arg(number));
    }

    static QStringList stoneSets()
    {
        // Finds the stone sets by the SET prefix alone, sorted by name, so a new set is tested
        // without being listed here.
        return QDir(folder->path()).entryList({"SET*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Static, so every test of the fixture sees the one folder made in SetUpTestSuite.
    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline int exitCode = -1;
};

TEST_F(GeneratedFolder, GeneratorSucceeds) { EXPECT_EQ(exitCode, 0); }

TEST_F(GeneratedFolder, EverySkinBitmapHasItsNameAndSize)
{
    // clang-format off
    const ExpectedPicture skin[] = {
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
    for (const ExpectedPicture& expected : skin) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(bitmap(QString::fromUtf8(expected.path)).size(), QSize(expected.width, expected.height));
    }
    // Together with the loop above, this equal count means the folder holds no file beyond the
    // listed ones.
    EXPECT_EQ(QDir(pathOf("Layout")).entryList(QDir::Files).size(), std::size(skin));
    // The name with ü is stored in UTF-8 bytes.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder->path().toStdString()) / "Layout"
                                        / "Butt_gedr\xC3\xBC"
                                          "ckt.bmp"));
}

TEST_F(GeneratedFolder, MasksAreBlackOnTheButtonAndWhiteAround)
{
    struct Mask {
        const char* path;
        QPoint active;
        QPoint inactive;
    };
    // The third entry checks that black reaches to 3 pixels from the left edge while the far
    // corner stays white.
    const Mask masks[] = {{"Layout/Symb_Maske.bmp", {6, 6}, {0, 0}},
                          {"Layout/Butt_Mask.bmp", {77, 15}, {0, 0}},
                          {"Layout/Butt_Mask.bmp", {3, 15}, {153, 29}}};
    for (const Mask& mask : masks) {
        SCOPED_TRACE(mask.path);
        const QImage image = bitmap(mask.path);
        // The mask drops alpha, which pixel() returns along with the colour.
        EXPECT_EQ(image.pixel(mask.active) & 0xFFFFFF, 0u);
        EXPECT_EQ(image.pixel(mask.inactive) & 0xFFFFFF, 0xFFFFFFu);
        // No shades between: a hit test sees exactly the drawn shape.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(colours, (std::set<QRgb>{0x000000, 0xFFFFFF}));
    }
}

TEST_F(GeneratedFolder, StoneSetsHoldTenDistinctStones)
{
    // With fewer than three sets the loop below would prove little, so the test stops here.
    ASSERT_GE(stoneSets().size(), 3);
    for (const QString& set : stoneSets()) {
        SCOPED_TRACE(set.toStdString());
        std::vector<QRgb> colours;
        // Stones 1 to 5 are plain and 6 to 10 are their highlighted forms; each highlighted stone
        // must be brighter on average by more than 10.
        for (int number = 1; number <= 5; ++number) {
            const QImage plain = stone(set, number);
            const QImage highlighted = stone(set, number + 5);
            ASSERT_EQ(plain.size(), QSize(32, 32));
            ASSERT_EQ(highlighted.size(), QSize(32, 32));
            EXPECT_GT(meanLuminance(highlighted), meanLuminance(plain) + 10) << "stone " << number;
            colours.push_back(plain.pixel(Middle)); // every style shows its colour in the middle
        }
        // Five colours give ten pairs, each of which must lie more than 60 apart.
        for (std::size_t a = 0; a < colours.size(); ++a)
            for (std::size_t b = a + 1; b < colours.size(); ++b)
                EXPECT_GT(colourDistance(colours[a], colours[b]), 60) << "colours " << a + 1 << " and " << b + 1;
    }
}

// The larger picture is the same drawing: shrunk to 32 × 32 it differs from the stone file only by
// the rounding of edges, while another stone differs everywhere it is drawn.
TEST_F(GeneratedFolder, EveryStoneHasTheSameDrawingAt128Pixels)
{
    // Assumes both pictures have the same size; both are 32 × 32 where it is used.
    const auto meanDistance = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                sum += colourDistance(a.pixel(x, y), b.pixel(x, y));
        return sum / (a.width() * a.height());
    };
    for (const QString& set : stoneSets()) {
        for (int number = 1; number <= 10; ++number) {
            SCOPED_TRACE((set + QString(" stone %1").arg(number)).toStdString());
            const QImage large = bitmap(QString("%1/Steine%2@4x.bmp").arg(set).arg(number));
            ASSERT_EQ(large.size(), QSize(128, 128));
            const QImage shrunk = large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Picks the next stone and wraps 10 to 1, so plain stone 5 is compared with stone 6,
            // its highlighted form.
            const QImage other = stone(set, number % 10 + 1);
            EXPECT_LT(meanDistance(shrunk, stone(set, number)), 12);
            // A ratio instead of a fixed bound: the wrong stone must lie at least three times as
            // far off as the right one.
            EXPECT_GT(meanDistance(shrunk, other), 3 * meanDistance(shrunk, stone(set, number)));
        }
    }
}

// Five gaps of more than 30 between sorted values mean the middles span more than 120 of the 255
// levels.
TEST_F(GeneratedFolder, ShapeSetTellsColoursApartByBrightness)
{
    std::vector<double> brightness;
    for (int number = 1; number <= 5; ++number)
        brightness.push_back(luminance(stone("SET3_Formen", number).pixel(Middle)));
    std::sort(brightness.begin(), brightness.end());
    for (std::size_t i = 1; i < brightness.size(); ++i)
        EXPECT_GT(brightness[i] - brightness[i - 1], 30) << "between the " << i << ". and the next";
}

// Needs no generated folder; the pictures are read from the program's compiled-in resources.
TEST(EmbeddedPictures, LoadFromTheResources)
{
    struct Expected {
        EmbeddedPicture picture;
        const char* format;
        QSize size;
        QPoint clear; // a transparent pixel, if the picture has any
        QPoint opaque;
    };
    // Marks a picture without a transparent pixel, so only its opaque point is checked.
    const QPoint none(-1, -1);
    const Expected pictures[] = {{EmbeddedPicture::Icon, "png", {32, 32}, {7, 7}, {3, 3}},
                                 {EmbeddedPicture::Logo, "png", {60, 41}, {0, 0}, {30, 33}},
                                 {EmbeddedPicture::Splash, "jpeg", {250, 168}, none, {125, 84}}};
    for (const Expected& expected : pictures) {
        const QString path = embeddedPicturePath(expected.picture);
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), expected.format);
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), expected.size);
        if (expected.clear != none) {
            EXPECT_EQ(qAlpha(image.pixel(expected.clear)), 0);
        }
        EXPECT_EQ(qAlpha(image.pixel(expected.opaque)), 255);
    }
}

} // namespace

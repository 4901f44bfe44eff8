/*
 * Tests the font helpers as Qt resolves them on the machine: Windows family names must come out as
 * the installed Debian fonts, a quality switch turns edge smoothing on or off, a cell height
 * chooses the pixel size, and points become pixels at 96 dpi.
 */
#include "Bildpruefung.h"
#include "Schriften.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <iterator>

namespace {

TEST(SchriftenTest, WindowsFamiliesResolveToTheDebianFonts)
{
    const struct {
        QString Windows;
        QString Debian;
    } faelle[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial Rounded MT Bold", "Quicksand"},
        {"Wingdings", "DejaVu Sans"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(QFontInfo(QFont(fall.Windows)).family(), fall.Debian) << fall.Windows.toStdString();
}

// The colours other than black and white that drawing "W" leaves: the smoothing of the edges.
int Zwischentoene(bool antialiased)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(30);
    QImage bild = Leeres_Bild({60, 40}, Qt::white);
    {
        QPainter p(&bild);
        p.setPen(Qt::black);
        p.setFont(Schrift_Mit_Qualitaet(font, antialiased));
        p.drawText(5, 30, QStringLiteral("W"));
    }
    // Counts the pixels that are neither white nor black, out of the 60 × 40 = 2400 in the image.
    return bild.width() * bild.height() - Farbanzahl(bild, Qt::white) - Farbanzahl(bild, Qt::black);
}

TEST(SchriftenTest, QualitySwitchesSmoothingOnAndOff)
{
    EXPECT_EQ(Zwischentoene(false), 0);
    EXPECT_GT(Zwischentoene(true), 0);
}

TEST(SchriftenTest, PositiveHeightIsTheLargestCellThatFits)
{
    // The chosen size must fit the height, while one pixel larger must not.
    QFont font(QStringLiteral("Arial"));
    for (int hoehe : {8, 13, 20, 40, 84}) {
        const QFont passend = Schrift_Mit_Zellenhoehe(font, hoehe);
        QFont groesser = passend;
        groesser.setPixelSize(passend.pixelSize() + 1);
        EXPECT_LE(QFontMetrics(passend).height(), hoehe) << hoehe;
        EXPECT_GT(QFontMetrics(groesser).height(), hoehe) << hoehe;
    }
}

TEST(SchriftenTest, NegativeHeightIsThePixelSizeAndZeroKeepsTheSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    EXPECT_EQ(Schrift_Mit_Zellenhoehe(font, -25).pixelSize(), 25);
    EXPECT_EQ(Schrift_Mit_Zellenhoehe(font, 0).pixelSize(), 17);
}

TEST(SchriftenTest, PointsGiveTheirPixelHeightAt96Dpi)
{
    // Pixel heights are points × 96 / 72, rounded to the nearest pixel: 2 points is 2.67, giving
    // 3, and 4 points is 5.33, giving 5.
    const int pixel[] = {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16};
    for (int punkte = 0; punkte < int(std::size(pixel)); ++punkte)
        EXPECT_EQ(Punkte_Zu_Pixeln(punkte), pixel[punkte]) << punkte;
    EXPECT_EQ(Punkte_Zu_Pixeln(72), 96);
}

} // namespace

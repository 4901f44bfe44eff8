#include "Transparenz.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Rot = 0xFFFF0000u;
constexpr QRgb Gruen = 0xFF00FF00u;
constexpr QRgb Durchsichtig = 0;

// A 3 x 2 bitmap: the bottom-left pixel red, the rest given.
QImage Bild(QImage::Format format, QRgb oben, QRgb untenRechts)
{
    QImage bild(3, 2, format);
    bild.fill(oben);
    bild.setPixel(0, 1, Rot);
    bild.setPixel(2, 1, untenRechts);
    return bild;
}

TEST(TransparenzTest, TheBottomLeftColourIsKeyedByItsRgbAlone)
{
    // A pixel of the key's red with an alpha of its own is the transparent colour all the same: the
    // key is a colour without alpha.
    const QImage ergebnis = Ohne_Transparente_Farbe(Bild(QImage::Format_ARGB32, Gruen, qRgba(255, 0, 0, 128)));
    EXPECT_EQ(ergebnis.pixel(0, 1), Durchsichtig);
    EXPECT_EQ(ergebnis.pixel(2, 1), Durchsichtig);
    EXPECT_EQ(ergebnis.pixel(0, 0), Gruen);
    EXPECT_EQ(ergebnis.pixel(1, 1), Gruen);
}

TEST(TransparenzTest, AnOpaqueBitmapLosesOnlyItsKeyColour)
{
    const QImage ergebnis = Ohne_Transparente_Farbe(Bild(QImage::Format_RGB32, Gruen, Rot));
    EXPECT_EQ(ergebnis.format(), QImage::Format_ARGB32);
    EXPECT_EQ(ergebnis.pixel(2, 1), Durchsichtig);
    EXPECT_EQ(ergebnis.pixel(1, 0), Gruen);
}

TEST(TransparenzTest, AMonochromeBitmapKeysWhiteWhateverItsCorner)
{
    QImage bild(4, 2, QImage::Format_Mono);
    bild.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bild.fill(1);
    bild.setPixel(3, 0, 0);
    const QImage ergebnis = Ohne_Transparente_Farbe(bild);
    EXPECT_EQ(ergebnis.pixel(3, 0), Durchsichtig);
    EXPECT_EQ(ergebnis.pixel(0, 1), qRgb(0, 0, 0)); // the black corner stays
}

TEST(TransparenzTest, AnEmptyBitmapStaysEmpty) { EXPECT_TRUE(Ohne_Transparente_Farbe(QImage()).isNull()); }

} // namespace

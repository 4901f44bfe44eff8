// Pictures and their doubles on a screen of two device pixels to a pixel (this test program runs
// with Qt's scale factor 2): the double takes a picture's place where it is exactly twice the
// picture's size, on the window's pictures, on a button's face and on the generated skin; any
// other double is passed over and the picture drawn as before.
#include "Bildfeld.h"
#include "Doppelbild.h"
#include "Layout_Laden.h"
#include "Programmordner.h"
#include "VeskButton.h"

#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr QSize Groesse(10, 6);

QImage Einfarbig(QSize groesse, QRgb farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A different colour in every pixel, so that any pixel from elsewhere shows.
QImage Muster(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 9, y * 17, 200));
    return bild;
}

// The widget as the screen shows it, in device pixels.
QImage Gezeigt(QWidget& widget)
{
    QImage bild = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

// The widgets that draw a picture with its double: one at its own size, one stretched, a button.
struct TZeichner {
    const char* Name;
    std::function<QImage(const QImage& bild, const QImage& doppelt)> Zeigen;
};

QImage Bildfeld_Zeigen(bool stretch, const QImage& bild, const QImage& doppelt)
{
    TBildfeld feld(nullptr, stretch);
    feld.resize(Groesse);
    feld.SetPicture(bild, doppelt);
    return Gezeigt(feld);
}

QImage Knopf_Zeigen(const QImage& bild, const QImage& doppelt)
{
    TVeskButton knopf;
    knopf.resize(Groesse);
    knopf.ButtNormal() = bild;
    knopf.Doppelgesichter().Normal = doppelt;
    return Gezeigt(knopf);
}

TEST(Doppelbild, TheScreenHasTwoDevicePixelsToAPixel)
{
    TBildfeld feld(nullptr, false);
    EXPECT_EQ(feld.devicePixelRatioF(), 2.0);
}

TEST(Doppelbild, ADoubleOfTwiceThePicturesSizeTakesItsPlaceAndAnyOtherIsPassedOver)
{
    const TZeichner zeichner[] = {
        {"picture at its own size", [](const QImage& b, const QImage& d) { return Bildfeld_Zeigen(false, b, d); }},
        {"stretched picture", [](const QImage& b, const QImage& d) { return Bildfeld_Zeigen(true, b, d); }},
        {"button face", Knopf_Zeigen},
    };
    const QImage bild = Einfarbig(Groesse, qRgb(200, 0, 0));
    const QImage blow_up = bild.scaled(Groesse * 2);
    const struct {
        const char* Fall;
        QImage Doppelt;
        QImage Erwartet;
    } faelle[] = {
        {"twice the size", Muster(Groesse * 2), Muster(Groesse * 2)},
        {"one pixel too high", Muster(Groesse * 2 + QSize(0, 1)), blow_up},
        {"the picture's own size", Muster(Groesse), blow_up},
        {"none", QImage(), blow_up},
    };
    for (const TZeichner& z : zeichner)
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(z.Name) + ", double of " + fall.Fall);
            EXPECT_EQ(z.Zeigen(bild, fall.Doppelt), fall.Erwartet);
        }
}

// The generated skin drawn as the window draws it: the close button's face and the title strip
// come from their doubles, pixel for pixel.
TEST(Doppelbild, TheGeneratedSkinIsDrawnFromItsDoubles)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Laufzeitordner_Kopieren(ordner.path(), {"Layout"});
    TBildbudget budget;
    const TLayoutbilder einfach = Layout_Laden(ordner.path(), budget);
    const TLayoutbilder doppelt = Doppelbilder_Laden(ordner.path(), einfach, budget);
    ASSERT_FALSE(doppelt.Close_1.isNull());
    ASSERT_FALSE(doppelt.Ecke_olinks.isNull());

    TVeskButton knopf;
    knopf.resize(einfach.Close_1.size());
    knopf.ButtNormal() = einfach.Close_1;
    knopf.Doppelgesichter().Normal = doppelt.Close_1;
    EXPECT_EQ(Gezeigt(knopf), doppelt.Close_1);

    TBildfeld ecke(nullptr, false);
    ecke.resize(einfach.Ecke_olinks.size());
    ecke.SetPicture(einfach.Ecke_olinks, doppelt.Ecke_olinks);
    EXPECT_EQ(Gezeigt(ecke), doppelt.Ecke_olinks);
    EXPECT_NE(Gezeigt(ecke), einfach.Ecke_olinks.scaled(einfach.Ecke_olinks.size() * 2));
}

} // namespace

// The board picture: the pixels of a drawn cell, the full redraw after a change of stone set, the
// board at the normal and at larger sizes, the mapping of points to cells and the pointer shape.
#include "Spielfeldbild.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A stone picture with a different colour in every pixel, so that any misplaced pixel shows.
QImage Muster(int breite, int hoehe, int code)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(x * 6, y * 6, code * 20));
    return bild;
}

QImage Flach(QRgb farbe)
{
    QImage bild(32, 32, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

QImage Zelle(const QImage& spielfeld, int spalte, int zeile)
{
    return spielfeld.copy(spalte * Zellengroesse, zeile * Zellengroesse, Zellengroesse, Zellengroesse);
}

constexpr QRgb Hintergrundfarbe = 0xFF204060;

TEST(Spielfeldbild, DrawsACellFromTheTopLeftOfItsStoneImage)
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code)
        Steinbilder[code] = Muster(40, 36, code); // larger than a cell
    Steinbilder[4] = QImage();                    // a missing stone file
    Steinbilder[5] = Muster(20, 12, 5);           // a picture smaller than a cell
    TSpielfeldbild feldbild(Steinbilder);
    feldbild.Hintergrund_Setzen(Hintergrundfarbe);
    const QImage hintergrund = Flach(Hintergrundfarbe);
    QImage klein = hintergrund;
    QPainter(&klein).drawImage(0, 0, Steinbilder[5]);

    const struct {
        int Code;
        QImage erwartet;
    } faelle[] = {
        {1, Muster(32, 32, 1)}, {6, Muster(32, 32, 6)}, {10, Muster(32, 32, 10)},
        {Leer, hintergrund},    {4, hintergrund},       {5, klein},
    };
    for (const auto& fall : faelle) {
        feldbild.Stein_Zeichnen(22, 14, 1); // something else first, so the cell must change
        feldbild.Stein_Zeichnen(22, 14, fall.Code);
        feldbild.Stein_Zeichnen(5, 7, fall.Code);
        EXPECT_EQ(Zelle(feldbild.Grundbild(), 22, 14), fall.erwartet) << "code " << fall.Code;
        EXPECT_EQ(Zelle(feldbild.Grundbild(), 5, 7), fall.erwartet) << "code " << fall.Code;
    }
    // Only those two cells were drawn on, and calls off the board change nothing.
    feldbild.Stein_Zeichnen(23, 0, 1);
    feldbild.Stein_Zeichnen(0, -1, 1);
    QImage erwartet(Spielfeldbreite, Spielfeldhoehe, QImage::Format_RGB32);
    erwartet.fill(Hintergrundfarbe);
    QPainter maler(&erwartet);
    maler.drawImage(22 * 32, 14 * 32, klein);
    maler.drawImage(5 * 32, 7 * 32, klein);
    maler.end();
    EXPECT_EQ(feldbild.Grundbild(), erwartet);
}

TEST(Spielfeldbild, ShowsTheBoardImageOneToOneAtTheNormalSize)
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code) {
        Steinbilder[code] = Muster(32, 32, code);
        Steinbilder.Gross[code] = Muster(128, 128, 11 - code); // never used at this size
    }
    TSpielfeldbild feldbild(Steinbilder);
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            feldbild.Stein_Zeichnen(s, z, std::uint8_t((s + z) % 11 + 1));

    const QSize ziel(736, 480);
    QImage ausgabe(ziel, QImage::Format_RGB32);
    ausgabe.fill(Qt::white);
    QPainter maler(&ausgabe);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, true); // as a caller may have left it
    feldbild.Zeichnen(maler, ziel);
    EXPECT_TRUE(maler.testRenderHint(QPainter::SmoothPixmapTransform)) << "the hint is restored";
    maler.end();
    EXPECT_EQ(ausgabe, feldbild.Grundbild());
}

// The place of each cell on a stretched board: the cell of the board image stretched without
// smoothing, as the board was shown before its stones were drawn at the final size.
TEST(Spielfeldbild, CellsLieWhereTheStretchedBoardImagePutsThem)
{
    TSteinbilder Steinbilder;
    TSpielfeldbild feldbild(Steinbilder);
    for (const QSize flaeche :
         {QSize(1766, 953), QSize(1000, 700), QSize(3657, 1973), QSize(740, 481), QSize(3686, 2033)}) {
        QImage gestreckt(flaeche, QImage::Format_RGB32);
        QImage zellen(Spielfeldbreite, Spielfeldhoehe, QImage::Format_RGB32);
        for (int s = 0; s < Spaltenanzahl; ++s)
            for (int z = 0; z < Zeilenanzahl; ++z)
                QPainter(&zellen).fillRect(s * 32, z * 32, 32, 32, QColor(qRgb(s * 10, z * 10, 7)));
        QPainter(&gestreckt).drawImage(QRect(QPoint(0, 0), flaeche), zellen);
        int falsch = 0;
        for (int s = 0; s < Spaltenanzahl; ++s)
            for (int z = 0; z < Zeilenanzahl; ++z) {
                const QRect r = Zellrechteck(s, z, flaeche);
                for (int y = r.top() - 1; y <= r.bottom() + 1; ++y)
                    for (int x = r.left() - 1; x <= r.right() + 1; ++x)
                        if (gestreckt.rect().contains(x, y))
                            falsch += r.contains(x, y) != (gestreckt.pixel(x, y) == qRgb(s * 10, z * 10, 7));
            }
        EXPECT_EQ(falsch, 0) << flaeche.width() << " × " << flaeche.height();
        EXPECT_EQ(Zellrechteck(22, 14, flaeche).bottomRight(), QPoint(flaeche.width() - 1, flaeche.height() - 1));
    }
}

// Beyond the normal size each cell shows its stone scaled smoothly to the cell's own size: the
// larger picture where there is one, else the 32 × 32 cell of the board image. Never the blocky
// blow-up of the 32 × 32 stone.
TEST(Spielfeldbild, LargerBoardsShowEachStoneScaledSmoothlyToItsCell)
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code)
        Steinbilder[code] = Muster(32, 32, code);
    for (int code : {1, 2, 6})
        Steinbilder.Gross[code] = Muster(128, 128, code);
    Steinbilder[5] = Muster(20, 12, 5); // smaller than a cell, without a larger picture
    TSpielfeldbild feldbild(Steinbilder);
    feldbild.Hintergrund_Setzen(Hintergrundfarbe);
    const std::uint8_t codes[] = {1, 2, 6, 3, 5, Leer};
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            feldbild.Stein_Zeichnen(s, z, codes[(s + z) % std::size(codes)]);

    const auto Erwartet = [&](std::uint8_t code, QSize groesse) {
        const QImage& quelle = code == Leer || Steinbilder.Gross[code].isNull() ? Zelle(feldbild.Grundbild(), 0, 0)
                                                                                : Steinbilder.Gross[code];
        return quelle.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    for (const QSize ziel : {QSize(1766, 953), QSize(3657, 1973), QSize(1472, 960)}) {
        QImage ausgabe(ziel, QImage::Format_RGB32);
        QPainter maler(&ausgabe);
        feldbild.Zeichnen(maler, ziel);
        maler.end();
        for (int s = 0; s < 6; ++s) {
            const std::uint8_t code = codes[s % std::size(codes)];
            feldbild.Stein_Zeichnen(0, 0, code); // the cell whose 32 × 32 picture is expected
            const QRect r = Zellrechteck(s, 0, ziel);
            const QImage gezeigt = ausgabe.copy(r);
            SCOPED_TRACE(testing::Message()
                         << "code " << int(code) << " at " << ziel.width() << " × " << ziel.height());
            EXPECT_EQ(gezeigt, Erwartet(code, r.size()));
            if (code != Leer) {
                EXPECT_NE(gezeigt, Zelle(feldbild.Grundbild(), 0, 0).scaled(r.size()))
                    << "not the blow-up without smoothing";
            }
        }
        feldbild.Stein_Zeichnen(0, 0, codes[0]);
    }

    // A set loaded in place is drawn with its new pictures at the same size.
    Steinbilder.Gross[1] = Muster(128, 128, 9);
    const QSize ziel(1766, 953);
    QImage ausgabe(ziel, QImage::Format_RGB32);
    QPainter maler(&ausgabe);
    feldbild.Zeichnen(maler, ziel);
    maler.end();
    const QRect r = Zellrechteck(0, 0, ziel);
    EXPECT_EQ(ausgabe.copy(r), Steinbilder.Gross[1].scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// On a screen of more device pixels than pixels every cell is made at its size in device pixels,
// from the larger picture where the set has one, at the normal size of the board too; at one device
// pixel per pixel the normal size stays the plain copy of the board image.
TEST(Spielfeldbild, OnAScaledScreenEachStoneIsScaledToTheCellsSizeInDevicePixels)
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code)
        Steinbilder[code] = Muster(32, 32, code);
    Steinbilder.Gross[1] = Muster(128, 128, 1);
    TSpielfeldbild feldbild(Steinbilder);
    feldbild.Hintergrund_Setzen(Hintergrundfarbe);
    const std::uint8_t codes[] = {1, 3, Leer};
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            feldbild.Stein_Zeichnen(s, z, codes[(s + z) % std::size(codes)]);

    struct TFall {
        qreal Verhaeltnis;
        QSize Ziel;
    };
    const TFall faelle[] = {{2.0, {736, 480}},  {2.0, {1000, 650}}, {1.5, {736, 480}},
                            {1.5, {1001, 651}}, {1.25, {883, 577}}, {1.0, {736, 480}}};
    for (const TFall& fall : faelle) {
        const QSize geraet = (QSizeF(fall.Ziel) * fall.Verhaeltnis).toSize();
        QImage ausgabe(geraet, QImage::Format_RGB32);
        ausgabe.setDevicePixelRatio(fall.Verhaeltnis);
        QPainter maler(&ausgabe);
        feldbild.Zeichnen(maler, fall.Ziel);
        maler.end();
        for (int s = 0; s < 3; ++s) {
            const std::uint8_t code = codes[s];
            const QRect r = Zellrechteck(s, 0, geraet);
            SCOPED_TRACE(testing::Message() << "code " << int(code) << " at " << fall.Verhaeltnis << " on "
                                            << fall.Ziel.width() << " × " << fall.Ziel.height());
            QImage erwartet = Zelle(feldbild.Grundbild(), s, 0);
            if (r.size() != erwartet.size())
                erwartet = (code == 1 ? Steinbilder.Gross[1] : erwartet)
                               .scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
            QImage gezeigt = ausgabe.copy(r);
            gezeigt.setDevicePixelRatio(1);
            EXPECT_EQ(gezeigt, erwartet);
        }
    }
}

// A frame of a removal draws a stone that stands in its cell as the still board shows it, at every
// size and on scaled screens, so the last frame is the board's own picture; a stone between two
// cells lies at whole device pixels, its picture unchanged.
TEST(Spielfeldbild, AFrameDrawsEachStoneAsTheStillBoardDoesAtWholeDevicePixels)
{
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code) {
        Steinbilder[code] = Muster(32, 32, code);
        Steinbilder.Gross[code] = Muster(40, 40, code + 1);
    }
    TSpielfeldbild feldbild(Steinbilder);
    feldbild.Hintergrund_Setzen(Hintergrundfarbe);
    std::vector<TBildstein> ruhend;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const auto code = std::uint8_t((s * 7 + z * 3) % 12 + 1);
            feldbild.Stein_Zeichnen(s, z, code == 12 ? Leer : code);
            if (code < Leer)
                ruhend.push_back({code, double(s), double(z), 1.0});
        }
    const struct {
        QSize Ziel;
        qreal Verhaeltnis;
    } faelle[] = {{{736, 480}, 1}, {{736, 480}, 2}, {{1000, 700}, 1}, {{1766, 953}, 1.5}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.Ziel.width() << " × " << fall.Ziel.height() << " at "
                                        << fall.Verhaeltnis);
        const QSize geraet = (QSizeF(fall.Ziel) * fall.Verhaeltnis).toSize();
        const auto malen = [&](auto&& zeichnen) {
            QImage bild(geraet, QImage::Format_RGB32);
            bild.setDevicePixelRatio(fall.Verhaeltnis);
            QPainter maler(&bild);
            zeichnen(maler);
            maler.end();
            bild.setDevicePixelRatio(1);
            return bild;
        };
        const QImage still = malen([&](QPainter& maler) { feldbild.Zeichnen(maler, fall.Ziel); });
        EXPECT_EQ(malen([&](QPainter& maler) { feldbild.Bewegung_Zeichnen(maler, fall.Ziel, ruhend); }), still);

        const auto einzeln = [&](double spalte) {
            return malen([&](QPainter& maler) {
                feldbild.Bewegung_Zeichnen(maler, fall.Ziel, {{1, spalte, 3.0, 1.0}});
            });
        };
        const QImage halb = einzeln(2.5);
        const QRect von = Zellrechteck(2, 3, geraet);
        const QRect bis = Zellrechteck(3, 3, geraet);
        const QRect mitte(QPoint(int(std::lround((von.left() + bis.left()) / 2.0)), von.top()), bis.size());
        EXPECT_EQ(halb.copy(mitte), einzeln(3.0).copy(bis));
        EXPECT_EQ(halb.pixel(mitte.left() - 1, mitte.top()), Hintergrundfarbe);
    }
}

// A repaint of part of the paint box draws the cells that meet it and leaves the rest alone.
TEST(Spielfeldbild, DrawsOnlyTheCellsThatMeetTheRepaintedPart)
{
    TSteinbilder Steinbilder;
    Steinbilder[1] = Flach(qRgb(200, 0, 0));
    TSpielfeldbild feldbild(Steinbilder);
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            feldbild.Stein_Zeichnen(s, z, 1);
    const QSize ziel(1766, 953);
    const QRect teil = Zellrechteck(4, 3, ziel).adjusted(5, 5, -5, -5);
    QImage ausgabe(ziel, QImage::Format_RGB32);
    ausgabe.fill(Qt::white);
    QPainter maler(&ausgabe);
    feldbild.Zeichnen(maler, ziel, teil);
    maler.end();
    int rot = 0;
    for (int y = 0; y < ziel.height(); ++y)
        for (int x = 0; x < ziel.width(); ++x)
            rot += ausgabe.pixel(x, y) == qRgb(200, 0, 0);
    EXPECT_EQ(rot, Zellrechteck(4, 3, ziel).width() * Zellrechteck(4, 3, ziel).height());
}

TEST(Spielfeldbild, MapsPointsToCellsWithTheRoundedCellSize)
{
    const std::optional<TZelle> daneben;
    const struct {
        QSize flaeche;
        QPoint punkt;
        std::optional<TZelle> zelle;
    } faelle[] = {
        // the normal size: exactly 32 × 32
        {{736, 480}, {0, 0}, TZelle{0, 0}},
        {{736, 480}, {31, 31}, TZelle{0, 0}},
        {{736, 480}, {32, 64}, TZelle{1, 2}},
        {{736, 480}, {735, 479}, TZelle{22, 14}},
        {{736, 480}, {736, 0}, daneben},
        {{736, 480}, {0, 480}, daneben},
        {{736, 480}, {-1, 5}, daneben}, // released after dragging out to the left
        {{736, 480}, {5, -31}, daneben},
        // 740 wide: still 32, the last four pixels are column 23
        {{740, 480}, {735, 0}, TZelle{22, 0}},
        {{740, 480}, {736, 0}, daneben},
        {{740, 480}, {739, 0}, daneben},
        // 1000 wide: 43.48 rounds to 43
        {{1000, 480}, {42, 0}, TZelle{0, 0}},
        {{1000, 480}, {43, 0}, TZelle{1, 0}},
        {{1000, 480}, {988, 0}, TZelle{22, 0}},
        {{1000, 480}, {989, 0}, daneben},
        // 1012 wide: 44.0
        {{1012, 480}, {43, 0}, TZelle{0, 0}},
        {{1012, 480}, {44, 0}, TZelle{1, 0}},
        {{1012, 480}, {1011, 0}, TZelle{22, 0}},
        // 500 high: 33.33 rounds to 33, so row 15 begins at 495
        {{736, 500}, {0, 494}, TZelle{0, 14}},
        {{736, 500}, {0, 495}, daneben},
        // 953 high: 63.53 rounds up to 64
        {{736, 953}, {0, 63}, TZelle{0, 0}},
        {{736, 953}, {0, 64}, TZelle{0, 1}},
        // a paint box too small for a cell of one pixel has no cells
        {{11, 480}, {0, 0}, daneben},
        {{736, 7}, {0, 0}, daneben},
        {{0, 0}, {0, 0}, daneben},
        {{12, 8}, {5, 3}, TZelle{5, 3}},
    };
    for (const auto& fall : faelle) {
        const auto zelle = Zelle_Finden(fall.punkt, fall.flaeche);
        EXPECT_EQ(zelle.has_value(), fall.zelle.has_value()) << fall.punkt.x() << "," << fall.punkt.y() << " in "
                                                             << fall.flaeche.width() << " × " << fall.flaeche.height();
        if (zelle && fall.zelle) {
            EXPECT_EQ(*zelle, *fall.zelle)
                << fall.punkt.x() << "," << fall.punkt.y() << " in " << fall.flaeche.width() << " × "
                << fall.flaeche.height() << " gave " << zelle->Spalte << "," << zelle->Zeile;
        }
    }
}

// A dealt board of three colours, part of it emptied by removing a group.
class Spielfeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Regeln.Farbanzahl_Setzen(3);
        Regeln.Zufall_Setzen(20261216);
        Regeln.Spiel_Zuruecksetzen();
        Regeln.Spielfeld_Fuellen();
    }

    static QPoint Mitte(int Spalte, int Zeile) { return {Spalte * 32 + 16, Zeile * 32 + 16}; }

    Qt::CursorShape Zeiger(int Spalte, int Zeile) const
    {
        return Zeigerform(Regeln, Mitte(Spalte, Zeile), QSize(Spielfeldbreite, Spielfeldhoehe));
    }

    std::vector<TZelle> Markierte() const
    {
        std::vector<TZelle> zellen;
        for (int s = 0; s < Spaltenanzahl; ++s)
            for (int z = 0; z < Zeilenanzahl; ++z)
                if (Ist_Markiert(Regeln.Code(s, z)))
                    zellen.push_back({s, z});
        return zellen;
    }

    TSpielregeln Regeln;
};

TEST_F(Spielfeld, PointerIsTheHandOverAGroupAndTheArrowElsewhere)
{
    // Every stone is tried: the engine's own highlighting tells a group from a lone stone.
    int einzeln = 0;
    int in_gruppe = 0;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            Regeln.Auswahl_Aufheben();
            Regeln.Auswahl_Treffen(s, z);
            if (Regeln.Auswahl() == 0) {
                ++einzeln;
                EXPECT_EQ(Zeiger(s, z), Qt::ArrowCursor) << "lone stone " << s << "," << z;
                continue;
            }
            const auto gruppe = Markierte();
            in_gruppe += int(gruppe.size());
            for (const TZelle& zelle : gruppe)
                EXPECT_EQ(Zeiger(zelle.Spalte, zelle.Zeile), Qt::PointingHandCursor)
                    << "highlighted " << zelle.Spalte << "," << zelle.Zeile;
            Regeln.Auswahl_Aufheben();
            for (const TZelle& zelle : gruppe)
                EXPECT_EQ(Zeiger(zelle.Spalte, zelle.Zeile), Qt::PointingHandCursor)
                    << "plain " << zelle.Spalte << "," << zelle.Zeile;
        }
    EXPECT_GT(einzeln, 0);
    EXPECT_GT(in_gruppe, 0);

    EXPECT_EQ(Zeigerform(Regeln, {740, 10}, {736, 480}), Qt::ArrowCursor);
    EXPECT_EQ(Zeigerform(Regeln, {-3, 10}, {736, 480}), Qt::ArrowCursor);
    EXPECT_EQ(Zeigerform(Regeln, {5, 5}, {10, 10}), Qt::ArrowCursor);
}

TEST_F(Spielfeld, PointerIsTheArrowOverEmptyCellsBesideEachOther)
{
    Regeln.Auswahl_Treffen(Mittelspalte, Letzte_Zeile);
    ASSERT_FALSE(Markierte().empty());
    Regeln.Gruppe_Entfernen(Mittelspalte, Letzte_Zeile);
    int leer = 0;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Regeln.Code(s, z) == Leer) {
                ++leer;
                EXPECT_EQ(Zeiger(s, z), Qt::ArrowCursor) << "empty " << s << "," << z;
            }
    EXPECT_GT(leer, 1);
}

TEST_F(Spielfeld, AChangeOfSetRedrawsEveryCellHighlightedGroupIncluded)
{
    const auto farbe = [](int set, int code) { return qRgb(set * 100, code * 20, 50); };
    TSteinbilder Steinbilder;
    for (int code = 1; code <= 10; ++code)
        Steinbilder[code] = Flach(farbe(1, code));
    TSpielfeldbild feldbild(Steinbilder);
    feldbild.Alles_Zeichnen(Regeln);
    Regeln.Beobachter_Setzen(&feldbild);
    for (int s = 0; s < Spaltenanzahl && Markierte().empty(); ++s)
        Regeln.Auswahl_Treffen(s, Letzte_Zeile);
    ASSERT_FALSE(Markierte().empty());
    const TZelle markiert = Markierte().front();
    EXPECT_EQ(feldbild.Grundbild().pixel(Mitte(markiert.Spalte, markiert.Zeile)),
              farbe(1, Regeln.Code(markiert.Spalte, markiert.Zeile)))
        << "the engine's reports reach the board image";

    for (int code = 1; code <= 10; ++code)
        Steinbilder[code] = Flach(farbe(2, code)); // the new set, loaded in place
    feldbild.Alles_Zeichnen(Regeln);

    int falsch = 0;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            falsch += Zelle(feldbild.Grundbild(), s, z) != Flach(farbe(2, Regeln.Code(s, z)));
    EXPECT_EQ(falsch, 0);
    EXPECT_TRUE(Ist_Markiert(Regeln.Code(markiert.Spalte, markiert.Zeile))) << "the group stays highlighted";
}

} // namespace

// The theme: the skin and the stones of the program folder drawn from one image budget.
#include "Thema.h"

#include "Fehler.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The bytes of one 32 × 32 stone and of the one skin picture the fixture writes.
constexpr qint64 Steinbytes = 32 * 32 * 4;
constexpr qint64 Kopfbytes = 200 * 100 * 4;

class Thema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        const QDir ordner(Ordner.path());
        ASSERT_TRUE(ordner.mkpath("Layout") && ordner.mkpath("SET1"));
        ASSERT_TRUE(Bild(200, 100).save(ordner.filePath("Layout/Kopf.bmp"), "BMP"));
        for (int n = 1; n <= 10; ++n)
            ASSERT_TRUE(Bild(32, 32).save(ordner.filePath(QString("SET1/Steine%1.bmp").arg(n)), "BMP"));
    }

    static QImage Bild(int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(qRgb(10, 120, 200));
        return bild;
    }

    QTemporaryDir Ordner;
};

// A skin that takes most of the budget leaves the stones only the rest.
TEST_F(Thema, SkinAndStonesShareOneImageBudget)
{
    const qint64 beide = Kopfbytes + 10 * Steinbytes;

    TThema genug(Ordner.path(), beide);
    EXPECT_FALSE(genug.Layout_Laden().Kopf.isNull());
    genug.Steine_Laden();
    EXPECT_FALSE(genug.Steinbilder()[10].isNull());

    TThema knapp(Ordner.path(), beide - 1);
    EXPECT_FALSE(knapp.Layout_Laden().Kopf.isNull());
    EXPECT_THROW(knapp.Steine_Laden(), TFehler);
    EXPECT_FALSE(knapp.Steinbilder()[9].isNull());
    EXPECT_TRUE(knapp.Steinbilder()[10].isNull());
}

} // namespace

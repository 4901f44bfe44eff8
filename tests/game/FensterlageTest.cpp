// Where the main window may stand: a stored position is kept while its title strip can be reached
// on a screen, else pulled back onto the nearest screen by as little as needed.
#include "Fensterlage.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Outer size of the main window; its width of 892 puts the left limit on the 1280-wide screen at
// -792, where 100 pixels of the strip still lie on it.
constexpr QSize Hauptfenster(892, 609);
// Height of the title strip: at y 774 its bottom reaches 800, the screen's lower edge, so 775
// comes back by one and -1 goes to 0.
constexpr int Leiste = 26;
const QList<QRect> Ein_Schirm = {QRect(0, 0, 1280, 800)};
// The second screen lies right of the first and reaches lower, to 1080; 5000 comes back to 3100,
// where 100 pixels stay on it.
const QList<QRect> Zwei_Schirme = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};

TEST(Fensterlage, KeepsAReachablePositionAndPullsBackAnyOther)
{
    const struct {
        const char* Fall;
        QPoint Gespeichert;
        QSize Fenster;
        QList<QRect> Schirme;
        // Where the window should stand; with no screen known, the stored point comes back
        // unchanged.
        QPoint Erwartet;
    } faelle[] = {
        {"on the screen", {100, 50}, Hauptfenster, Ein_Schirm, {100, 50}},
        {"hundred pixels left on the right", {1180, 774}, Hauptfenster, Ein_Schirm, {1180, 774}},
        {"hundred pixels left on the left", {-792, 0}, Hauptfenster, Ein_Schirm, {-792, 0}},
        {"almost off to the right", {1275, 10}, Hauptfenster, Ein_Schirm, {1180, 10}},
        {"almost off to the left", {-793, 10}, Hauptfenster, Ein_Schirm, {-792, 10}},
        {"strip below the bottom", {0, 775}, Hauptfenster, Ein_Schirm, {0, 774}},
        {"strip above the top", {100, -1}, Hauptfenster, Ein_Schirm, {100, 0}},
        {"far right", {5000, 0}, Hauptfenster, Ein_Schirm, {1180, 0}},
        {"largest integers", {INT_MAX, INT_MAX}, Hauptfenster, Ein_Schirm, {1180, 774}},
        {"smallest integers", {INT_MIN, INT_MIN}, Hauptfenster, Ein_Schirm, {-792, 0}},
        {"on the second screen", {2000, 900}, Hauptfenster, Zwei_Schirme, {2000, 900}},
        {"beyond the second screen", {5000, 1000}, Hauptfenster, Zwei_Schirme, {3100, 1000}},
        {"below the first screen, nearer to it", {100, 2000}, Hauptfenster, Zwei_Schirme, {100, 774}},
        {"narrow window stays whole", {1250, 0}, QSize(50, 40), Ein_Schirm, {1230, 0}},
        {"screen smaller than the strip", {40, 40}, Hauptfenster, {QRect(10, 20, 60, 10)}, {-30, 20}},
        {"no screen known", {INT_MAX, INT_MIN}, Hauptfenster, {}, {INT_MAX, INT_MIN}},
    };
    // The case's name goes with any failure, since all cases share this one check.
    for (const auto& fall : faelle)
        EXPECT_EQ(Erreichbare_Position(fall.Gespeichert, fall.Fenster, Leiste, fall.Schirme), fall.Erwartet)
            << fall.Fall;
}

} // namespace

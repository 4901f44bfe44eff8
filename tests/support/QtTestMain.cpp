// Entry point of the widget test programs: a headless QApplication, then GoogleTest.
#include "Schriften.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Set here, before the application exists: ctest's environment does not reach test discovery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TAVELIN_SKALIERUNG
    qputenv("QT_SCALE_FACTOR", TAVELIN_SKALIERUNG);
#endif
    QApplication app(argc, argv);
    Schriften_Einrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Draws every picture Tavelin ships. Run by the build; see AssetWriter.h for what each option writes.
//   tavelin_assets [--runtime DIR] [--embedded DIR] [--desktop DIR] [--preview DIR]

#include "AssetWriter.h"
#include "DesktopIcons.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // No display is needed to paint into images; fonts still need the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the pictures of Tavelin.");
    parser.addHelpOption();
    const QCommandLineOption runtime("runtime", "Write Layout/ and the SET... folders into <dir>.", "dir");
    const QCommandLineOption embedded("embedded", "Write icon, logo and splash picture into <dir>.", "dir");
    const QCommandLineOption desktop("desktop", "Write the desktop icons tavelin.svg and tavelin-<size>.png into <dir>.", "dir");
    const QCommandLineOption preview("preview", "Write mock-ups of the window and sheets into <dir>.", "dir");
    parser.addOptions({runtime, embedded, desktop, preview});
    parser.process(app);

    try {
        if (parser.isSet(runtime))
            AssetWriter::writeRuntimeFolder(parser.value(runtime));
        if (parser.isSet(embedded))
            AssetWriter::writeEmbeddedPictures(parser.value(embedded));
        if (parser.isSet(desktop))
            DesktopIcons::write(parser.value(desktop));
        if (parser.isSet(preview))
            AssetWriter::writePreviews(parser.value(preview));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavelin_assets: %s\n", error.what());
        return 1;
    }
    return 0;
}

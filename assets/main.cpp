// Draws every picture Tavelin ships. Run by the build; see AssetWriter.h for what each option writes.
//   tavelin_assets [--runtime DIR] [--embedded DIR] [--desktop DIR] [--preview DIR]

#include "AssetWriter.h"
#include "DesktopIcons.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // No display is needed to paint into images; fonts still need the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Draws the pictures of Tavelin."_s);
    parser.addHelpOption();
    const QCommandLineOption runtime(u"runtime"_s, u"Write Layout/ and the SET... folders into <dir>."_s, u"dir"_s);
    const QCommandLineOption embedded(u"embedded"_s, u"Write icon, logo and splash picture into <dir>."_s, u"dir"_s);
    const QCommandLineOption desktop(
        u"desktop"_s, u"Write the desktop icons tavelin.svg and tavelin-<size>.png into <dir>."_s, u"dir"_s);
    const QCommandLineOption preview(u"preview"_s, u"Write mock-ups of the window and sheets into <dir>."_s, u"dir"_s);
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

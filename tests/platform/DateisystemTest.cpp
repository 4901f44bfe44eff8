#include "Dateisystem.h"

#include "Dateistrom.h"
#include "Fehlerdateisystem.h"
#include "Testdateien.h"

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The real folder sync: a folder is synced, what is no folder gives its error.
TEST(Dateisystem, SyncsAFolderAndFailsOnWhatIsNone)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei"));
    Datei_Schreiben(datei, "x");
    const struct {
        QString Pfad;
        int Ergebnis;
        int Fehler;
    } faelle[] = {{ordner.path(), 0, 0}, {datei, -1, ENOTDIR}, {ordner.filePath(QStringLiteral("fehlt")), -1, ENOENT}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Pfad.toStdString());
        errno = 0;
        EXPECT_EQ(Dateisystem().Ordner_Sichern(QFile::encodeName(fall.Pfad)), fall.Ergebnis);
        if (fall.Ergebnis != 0) {
            EXPECT_EQ(errno, fall.Fehler);
        }
    }
}

// Names the folders it syncs.
class TOrdnerzeuge : public TFehlerdateisystem {
public:
    int Ordner_Sichern(const QByteArray& ordner) override
    {
        Ordner << QFile::decodeName(ordner);
        return TFehlerdateisystem::Ordner_Sichern(ordner);
    }

    QStringList Ordner;
};

// A file kept elsewhere behind a symbolic link gets its new name in its own folder: that folder
// is the one that must reach the disk.
TEST(Dateisystem, ReplacingThroughALinkSyncsTheFolderOfTheFile)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("woanders")));
    const QString ziel = ordner.filePath(QStringLiteral("woanders/ziel.bin"));
    const QString verweis = ordner.filePath(QStringLiteral("daten.bin"));
    Datei_Schreiben(ziel, "alt");
    ASSERT_TRUE(QFile::link(ziel, verweis));
    TOrdnerzeuge system;
    Datei_Ersetzen(verweis, "neu", TErsetzen::Ganz, system);
    EXPECT_EQ(system.Ordner, QStringList{ordner.filePath(QStringLiteral("woanders"))});
    EXPECT_EQ(Datei_Inhalt(ziel), "neu");
}

// Fails the folder sync once a writer of another program has found the new file at the path and
// waits for its lock: the writer closes the file after each try that found the lock held.
class TWartenderSchreiber : public TFehlerdateisystem {
public:
    explicit TWartenderSchreiber(QString pfad) : Pfad(std::move(pfad)) {}

    int Ordner_Sichern(const QByteArray& /*ordner*/) override
    {
        const int wache = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(wache, QFile::encodeName(Pfad).constData(), IN_CLOSE);
        Schreiber = std::async(std::launch::async, [this] {
            return Fehlertext([this] { TDateistrom(Pfad, TDateistrom::TZugriff::Anhaengen).Anhaengen("+zwei"); });
        });
        pollfd warten{wache, POLLIN, 0};
        Gewartet = ::poll(&warten, 1, 60000) == 1;
        ::close(wache);
        errno = EIO;
        return -1;
    }

    QString Pfad;
    std::future<QString> Schreiber;
    bool Gewartet = false;
};

// A file made or replaced may have to give its name back until its folder is synced. A writer that
// finds it meanwhile waits, then appends to the old file that has the name again, or, where there
// was none, says it cannot open the file: nothing it appends is lost with the new file.
TEST(Dateisystem, AWriterWaitsUntilANewFileIsSafelyInPlace)
{
    const struct {
        bool Ersetzen;
        const char* Schreiberfehler;
        QByteArray Danach;
    } faelle[] = {{true, "<kein Fehler>", "alt+zwei"}, {false, "Datei %1 kann nicht geöffnet werden", "<fehlt>"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Ersetzen ? "replaced" : "made");
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("daten.bin"));
        if (fall.Ersetzen)
            Datei_Schreiben(pfad, "alt");
        TWartenderSchreiber system(pfad);
        EXPECT_EQ(Fehlertext([&] {
                      if (fall.Ersetzen)
                          Datei_Ersetzen(pfad, "neu", TErsetzen::Ganz, system);
                      else
                          Datei_Anlegen(pfad, "neu", system);
                  }),
                  QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pfad));
        EXPECT_TRUE(system.Gewartet) << "the writer never tried";
        EXPECT_EQ(system.Schreiber.get(), QString::fromUtf8(fall.Schreiberfehler).replace(QStringLiteral("%1"), pfad));
        EXPECT_EQ(Datei_Inhalt(pfad), fall.Danach);
        EXPECT_EQ(Ordnerinhalt(ordner.path()), fall.Ersetzen ? QStringList{"daten.bin"} : QStringList());
    }
}

// Read again where a signal interrupted the read, and a failed read gives nothing.
TEST(Dateisystem, ReadsFromTheStartThroughInterruptionsAndGivesNothingOnAnError)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei"));
    Datei_Schreiben(datei, "0123456789");
    TFehlerdateisystem system;
    const int handle = system.Oeffnen(QFile::encodeName(datei), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    system.Fehlschlagen(TSchritt::Lesen, 1, EINTR);
    EXPECT_EQ(Bytes_Lesen(system, handle, 4), QByteArray("0123"));
    EXPECT_EQ(Bytes_Lesen(system, handle, 100), QByteArray("0123456789"));
    system.Fehlschlagen(TSchritt::Lesen, system.Anzahl(TSchritt::Lesen) + 1, EIO);
    EXPECT_EQ(Bytes_Lesen(system, handle, 4), std::nullopt);
    system.Schliessen(handle);
}

} // namespace

#pragma once
// What a player can put at the name of a file the program reads that is no regular file: a pipe,
// a link to a device or to a pipe, a socket, a folder, a link that leads nowhere. A plain open of
// a pipe waits for a writer and a device gives bytes without end; Ohne_Warten runs a call that
// must do neither and turns a call that waits into a failure instead of a hanging test.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

enum class TSonderart { Pipe, Geraet, Link_Auf_Pipe, Socket, Ordner, Link_Ins_Leere };

inline constexpr TSonderart Alle_Sonderarten[] = {TSonderart::Pipe,   TSonderart::Geraet, TSonderart::Link_Auf_Pipe,
                                                  TSonderart::Socket, TSonderart::Ordner, TSonderart::Link_Ins_Leere};

inline const char* Sonderartname(TSonderart art)
{
    constexpr const char* namen[] = {"a pipe",   "a link to /dev/zero",      "a link to a pipe", "a socket",
                                     "a folder", "a link that leads nowhere"};
    return namen[int(art)];
}

// Whether the program finds something there that is no bitmap (and says so) rather than nothing
// (a folder or a link that leads nowhere, which are no files at all).
inline bool Ist_Vorhanden(TSonderart art) { return art != TSonderart::Ordner && art != TSonderart::Link_Ins_Leere; }

inline void Pipe_Anlegen(const QString& pfad)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0) << pfad.toStdString();
}

// A socket stays at its name after its handle is closed.
inline void Socket_Anlegen(const QString& pfad)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    ASSERT_LT(std::size_t(name.size()), sizeof adresse.sun_path) << pfad.toStdString();
    std::memcpy(adresse.sun_path, name.constData(), std::size_t(name.size()));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(::bind(handle, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(handle);
}

// Puts the thing at the path, replacing a file there.
inline void Sonderdatei_Anlegen(const QString& pfad, TSonderart art)
{
    QFile::remove(pfad);
    switch (art) {
    case TSonderart::Pipe:
        Pipe_Anlegen(pfad);
        break;
    case TSonderart::Geraet:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pfad));
        break;
    case TSonderart::Link_Auf_Pipe:
        Pipe_Anlegen(pfad + QStringLiteral(".pipe"));
        ASSERT_TRUE(QFile::link(pfad + QStringLiteral(".pipe"), pfad));
        break;
    case TSonderart::Socket:
        Socket_Anlegen(pfad);
        break;
    case TSonderart::Ordner:
        ASSERT_TRUE(QDir().mkdir(pfad));
        break;
    case TSonderart::Link_Ins_Leere:
        ASSERT_TRUE(QFile::link(pfad + QStringLiteral(".fehlt"), pfad));
        break;
    }
}

// Removes what Sonderdatei_Anlegen put there.
inline void Sonderdatei_Entfernen(const QString& pfad)
{
    QDir(pfad).removeRecursively();
    QFile::remove(pfad);
    QFile::remove(pfad + QStringLiteral(".pipe"));
}

// Opens every pipe in the folder for writing, which lets a reader waiting in open go on. The names
// are taken as bytes: one in Windows-1252 is no UTF-8.
inline void Pipes_Oeffnen(const QString& ordner)
{
    std::error_code fehler;
    for (const auto& eintrag : std::filesystem::directory_iterator(QFile::encodeName(ordner).toStdString(), fehler))
        if (eintrag.is_fifo(fehler)) {
            const int handle = ::open(eintrag.path().c_str(), O_WRONLY | O_NONBLOCK);
            if (handle >= 0)
                ::close(handle);
        }
}

// The result of the call, run in a thread of its own. A call that has not returned after a long
// while, far longer than opening a few files takes on any machine, is waiting for a writer of a
// pipe in the folder: that is a failure, and the pipes are opened so that it returns.
template <typename F>
auto Ohne_Warten(F aufruf, const QString& pipeordner) -> decltype(aufruf())
{
    auto ergebnis = std::async(std::launch::async, aufruf);
    if (ergebnis.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "the call waits for a writer of a pipe in " << pipeordner.toStdString();
        // Each pipe it goes on to may hold it again.
        do
            Pipes_Oeffnen(pipeordner);
        while (ergebnis.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    }
    return ergebnis.get();
}

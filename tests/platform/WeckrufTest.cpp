// The call from a second start to the running game: the socket lies beside the folder's lock, a
// ring is answered and reported once, a socket left behind by a killed game does not keep the next
// game deaf, and a game that does not answer, or none at all, lets the second start go.
#include "Weckruf.h"

#include "Einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class Weckruf : public ::testing::Test {
protected:
    QString Adresse(const char* programm) const
    {
        QDir(Ordner.path()).mkpath(programm);
        return Weckruf_Adresse(Ordner.filePath(programm), Sperren.path());
    }

    // Rings from another thread, as a second process would, while this one runs its event loop.
    bool Klingeln(const QString& adresse) const
    {
        auto ruf = std::async(std::launch::async, [adresse] { return Wecken(adresse, 5000); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&ruf] { return ruf.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }, 20000));
        return ruf.get();
    }

    QTemporaryDir Ordner;
    QTemporaryDir Sperren;
};

TEST_F(Weckruf, TheAddressLiesBesideTheFoldersLock)
{
    const QString a = Adresse("a");
    QString lock = TEinzelinstanz::Dateiname(Ordner.filePath("a"));
    EXPECT_EQ(a, QDir(Sperren.path()).filePath(lock.replace(".lock", ".ruf")));
    EXPECT_NE(a, Adresse("b"));
    EXPECT_EQ(Weckruf_Adresse(Ordner.filePath("a"), {}), QString());
}

TEST_F(Weckruf, ARingIsAnsweredAndReportedOnceEachTime)
{
    const QString a = Adresse("a");
    TWeckruf wecker(a);
    QSignalSpy geweckt(&wecker, &TWeckruf::Geweckt);
    EXPECT_TRUE(Klingeln(a));
    EXPECT_TRUE(Klingeln(a));
    // The report is sent in the same step as the answer, which the caller has read by now.
    EXPECT_EQ(geweckt.count(), 2);
    // Another folder's game is not called.
    EXPECT_FALSE(Wecken(Adresse("b"), 1000));
}

TEST_F(Weckruf, ASocketLeftByAKilledGameIsReplaced)
{
    const QString a = Adresse("a");
    // A killed game leaves its socket file behind; nobody listens there any more.
    const int verlassen = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un stelle{};
    stelle.sun_family = AF_UNIX;
    const QByteArray pfad = QFile::encodeName(a);
    ASSERT_LT(size_t(pfad.size()), sizeof stelle.sun_path);
    std::copy(pfad.begin(), pfad.end(), stelle.sun_path);
    ASSERT_EQ(::bind(verlassen, reinterpret_cast<sockaddr*>(&stelle), sizeof stelle), 0);
    ::close(verlassen);
    ASSERT_TRUE(QFileInfo::exists(a));
    TWeckruf wecker(a);
    QSignalSpy geweckt(&wecker, &TWeckruf::Geweckt);
    EXPECT_TRUE(Klingeln(a));
    EXPECT_EQ(geweckt.count(), 1);
}

TEST_F(Weckruf, AGameThatDoesNotAnswerLetsTheSecondStartGo)
{
    const QString a = Adresse("a");
    EXPECT_FALSE(Wecken(a, 1000)); // no game listens
    // A game that hangs: its socket takes the call, but no event loop answers it.
    TWeckruf haengt(a);
    QSignalSpy geweckt(&haengt, &TWeckruf::Geweckt);
    EXPECT_FALSE(Wecken(a, 300));
    EXPECT_EQ(geweckt.count(), 0);
}

} // namespace

// Work beside the user-interface thread: it runs on a thread of its own while the caller's timers
// go on, the call returns when it is done, and an error it raises comes back to the caller.
#include "Hintergrund.h"

#include "Fehler.h"

#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

TEST(Hintergrund, TheWorkRunsOnItsOwnThreadWhileTheCallersTimersGoOn)
{
    const Qt::HANDLE aufrufer = QThread::currentThreadId();
    Qt::HANDLE arbeiter = aufrufer;
    // The work waits for a timer of the calling thread: it ends only if that thread's events run
    // meanwhile.
    std::promise<void> getickt;
    QTimer::singleShot(0, [&getickt] { getickt.set_value(); });
    bool fertig = false;
    Im_Hintergrund([&] {
        arbeiter = QThread::currentThreadId();
        fertig = getickt.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    });
    EXPECT_TRUE(fertig);
    EXPECT_NE(arbeiter, aufrufer);
}

TEST(Hintergrund, AnErrorOfTheWorkIsRaisedToTheCaller)
{
    try {
        Im_Hintergrund([] { throw TFehler(QStringLiteral("Datei x kann nicht geöffnet werden")); });
        FAIL() << "no error";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), QStringLiteral("Datei x kann nicht geöffnet werden"));
    }
}

} // namespace

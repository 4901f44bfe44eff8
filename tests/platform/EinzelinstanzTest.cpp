// The single-instance lock: taken once, refused while held, free again when its holder ends,
// also when the holder is killed.
#include "Einzelinstanz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Einzelinstanz, ASecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir ordner;
    auto erste = std::make_unique<TEinzelinstanz>("Tavelin", ordner.path());
    EXPECT_FALSE(erste->Andere_Instanz());
    EXPECT_TRUE(TEinzelinstanz("Tavelin", ordner.path()).Andere_Instanz());
    EXPECT_FALSE(TEinzelinstanz("Anderes", ordner.path()).Andere_Instanz());
    erste.reset();
    EXPECT_FALSE(TEinzelinstanz("Tavelin", ordner.path()).Andere_Instanz());
}

TEST(Einzelinstanz, AKilledHolderReleasesTheLock)
{
    QTemporaryDir ordner;
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        TEinzelinstanz halter("Tavelin", ordner.path());
        const char zeichen = halter.Andere_Instanz() ? 'n' : 'j';
        (void)!::write(bereit[1], &zeichen, 1);
        ::pause();
        ::_exit(0);
    }
    char zeichen = 0;
    ASSERT_EQ(::read(bereit[0], &zeichen, 1), 1);
    ASSERT_EQ(zeichen, 'j');
    EXPECT_TRUE(TEinzelinstanz("Tavelin", ordner.path()).Andere_Instanz());
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    EXPECT_FALSE(TEinzelinstanz("Tavelin", ordner.path()).Andere_Instanz());
}

TEST(Einzelinstanz, AFolderWithoutALockFileDoesNotStopTheProgram)
{
    EXPECT_FALSE(TEinzelinstanz("Tavelin", "/proc/keine/solche/stelle").Andere_Instanz());
}

} // namespace

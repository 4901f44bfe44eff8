// A thread set to idle runs under the idle policy, and the threads beside it keep theirs.
#include "Leerlauf.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <thread>

namespace {

int Politik()
{
    int politik = -1;
    sched_param parameter{};
    ::pthread_getschedparam(::pthread_self(), &politik, &parameter);
    return politik;
}

TEST(Leerlauf, TheCallingThreadAloneRunsWhenNothingElseWants)
{
    int dort = -1;
    bool gesetzt = false;
    std::thread([&] {
        gesetzt = Leerlauf_Einstellen();
        dort = Politik();
    }).join();
    EXPECT_TRUE(gesetzt);
    EXPECT_EQ(dort, SCHED_IDLE);
    EXPECT_EQ(Politik(), SCHED_OTHER);
}

} // namespace

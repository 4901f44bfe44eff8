/*
 * Moves the calling thread into SCHED_IDLE, whose priority must be 0.
 */
#include "Leerlauf.h"

#include <pthread.h>
#include <sched.h>

bool Leerlauf_Einstellen()
{
    const sched_param parameter{};
    return ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &parameter) == 0;
}

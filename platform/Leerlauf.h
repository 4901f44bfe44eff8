#pragma once
// Work that may take all the time nobody else wants: the calling thread gets the lowest priority
// the system has (SCHED_IDLE), so that it runs only while the window, the player's other programs
// and every ordinary thread leave a core idle.

// False when the system refused; the thread then goes on at its priority before.
bool Leerlauf_Einstellen();

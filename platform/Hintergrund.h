#pragma once
// Work that may take seconds, such as converting a large file or waiting for another writer's
// lock, done beside the user-interface thread: the windows go on painting and timers run
// meanwhile, while the player's clicks and keys wait until the work is done, so that nothing can
// start that the work is still busy with. The work must not touch what painting reads.

#include <functional>

// Runs the work on a thread of its own and returns when it is done; an exception it raises is
// raised here.
void Im_Hintergrund(const std::function<void()>& arbeit);

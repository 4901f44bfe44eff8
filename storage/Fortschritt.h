#pragma once
// How a loader reports its progress to the splash screen's bar: one call per step with the bar's
// new position. Loading while nobody listens passes an empty function.

#include <functional>

using TFortschritt = std::function<void(int Position)>;

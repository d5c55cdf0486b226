#pragma once

#include <chrono>

namespace Cordial::Platform {

/// Keeps ticks in step with the wall clock: a fast machine sleeps, and a slow one runs several ticks for each drawing.
class FramePacer {
public:
    explicit FramePacer(int ticksPerSecond);

    /// Sleeps until a tick is due, and says how many are.
    int WaitForTicks();

private:
    using Clock = std::chrono::steady_clock;

    /// A longer stall is written off, or the game would race to catch up.
    static constexpr int MostTicksPerFrame = 6;

    Clock::duration tick;
    Clock::time_point due = Clock::now();
};

}  // namespace Cordial::Platform

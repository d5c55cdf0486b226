/*
 * Sleeps until the next tick and counts those due.
 */
#include "platform/FramePacer.h"

#include <thread>

namespace Cordial::Platform {

FramePacer::FramePacer(int ticksPerSecond) : tick(Clock::duration(std::chrono::seconds(1)) / ticksPerSecond) {}

int FramePacer::WaitForTicks() {
    std::this_thread::sleep_until(due);
    // With ticks of 20 ms, waking 45 ms late gives 1 + 2 = 3, and due moves on by 60 ms.
    const auto count = 1 + (Clock::now() - due) / tick;
    due += tick * count;
    return static_cast<int>(std::min<decltype(+count)>(count, MostTicksPerFrame));
}

}  // namespace Cordial::Platform

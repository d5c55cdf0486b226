/*
 * Jobs wait in one list under a mutex; TakeDue moves the due ones out, so the caller can run them
 * unlocked and they may post again.
 */
#include "platform/MainQueue.h"

#include <utility>

namespace Cordial::Platform {

void MainQueue::Post(Job job, double delaySeconds) {
    if (job) {
        const std::scoped_lock lock(mutex);
        entries.push_back({std::move(job), delaySeconds});
    }
}

std::vector<MainQueue::Job> MainQueue::TakeDue(double passedSeconds) {
    constexpr double RoundingSlack = 1e-5;
    std::vector<Job> due;
    const std::scoped_lock lock(mutex);
    for (Entry& entry : entries) {
        entry.secondsLeft -= passedSeconds;
        // Taking 0.1 ten times from 1.0 leaves about 1.4e-16, not 0.
        if (entry.secondsLeft <= RoundingSlack) {
            due.push_back(std::exchange(entry.job, nullptr));
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.job; });
    return due;
}

void MainQueue::Clear() {
    const std::scoped_lock lock(mutex);
    entries.clear();
}

}  // namespace Cordial::Platform

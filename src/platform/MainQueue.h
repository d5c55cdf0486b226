#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Cordial::Platform {

/// Work for the main thread on a later tick. Any thread may post; this is how every outside service answers.
class MainQueue {
public:
    using Job = std::function<void()>;

    /// The delay counts ticks of real time, whatever the time scale.
    void Post(Job job, double delaySeconds = 0);

    /// Lets time pass and hands out the jobs that are due, in the order in which they were posted.
    std::vector<Job> TakeDue(double passedSeconds);

    void Clear();

private:
    struct Entry {
        Job job;
        double secondsLeft;
    };

    std::mutex mutex;
    std::vector<Entry> entries;
};

}  // namespace Cordial::Platform

/*
 * Sends each line to a logger on standard error and then to the living taps. One mutex in the
 * shared State guards the logger's output and the list of taps.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace Cordial::Log {
namespace {

struct State {
    State() { logger.set_pattern("%^[%l]%$ %v"); }

    std::mutex mutex;
    // This sink does no locking of its own, so Write must hold the mutex.
    spdlog::logger logger{"cordial", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Tap::Listener*> taps;
};

State& Shared() {
    // Made on first use, so even code that runs before main can log.
    static State state;
    return state;
}

spdlog::level::level_enum Convert(Level level) {
    // The order must match that of Level, whose value is the index.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(Convert(level), spdlog::string_view_t(line.data(), line.size()));
    // Taps are called under the lock, so a listener that logged would wait for itself.
    for (const Tap::Listener* tap : state.taps) {
        (*tap)(level, line);
    }
}

void SetPrintedLevel(Level level) {
    Shared().logger.set_level(Convert(level));
}

Tap::Tap(Listener listener) : listener(std::move(listener)) {
    const std::scoped_lock lock(Shared().mutex);
    // The list points at the member, not the moved-from parameter, so a Tap must stay at one
    // address.
    Shared().taps.push_back(&this->listener);
}

Tap::~Tap() {
    // Waits for a Write in progress, so the listener is not destroyed while it is being called.
    const std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().taps, &listener);
}

}  // namespace Cordial::Log

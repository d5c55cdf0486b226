#include "utility/feedback/VibrationCreator.h"

#include "platform/Strings.h"

#include <cmath>

namespace Cordial::QuarryUtilities {

namespace {

/// 0 unless the text is one finite number.
template <class T>
T ParseOrZero(std::string_view text) {
    const T value = Strings::Parse<T>(text).value_or(0);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

VibrationAction::VibrationAction(std::string_view piece) {
    if (piece.starts_with('t')) {
        actionType = ActionType::WaitTime;
        waitTime = ParseOrZero<float>(piece.substr(1));
    } else if (piece.starts_with('f')) {
        actionType = ActionType::WaitFrame;
        waitFrameCount = ParseOrZero<int>(piece.substr(1));
    } else {
        vibrateType = static_cast<VibrationType>(ParseOrZero<int>(piece.substr(0, 1)));
    }
}

std::vector<VibrationAction> VibrationAction::StringToActions(std::string_view input) {
    std::vector<VibrationAction> actions;
    for (size_t start = 0; start < input.size();) {
        const size_t end = std::min(input.find(',', start), input.size());
        if (end > start) {
            actions.emplace_back(input.substr(start, end - start));
        }
        start = end + 1;
    }
    return actions;
}

Routine VibrationAction::Play() const {
    if (actionType == ActionType::Vibrate) {
        MyVibrationManager::Instance().Vibrate(vibrateType);
        co_await NextFrame();
    } else if (actionType == ActionType::WaitFrame) {
        co_await WaitFrame(waitFrameCount);
    } else if (waitTime > 0) {
        co_await Seconds(waitTime);
    }
}

Routine VibrationAction::WaitFrame(int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
        co_await NextFrame();
    }
}

void VibrationCreator::Play(std::vector<VibrationAction> actions, Component& host) {
    IsPlaying = true;
    // Forgotten first, or a pattern that ends within this call would stop its predecessor.
    running = {};
    running = host.StartRoutine(Pattern(std::move(actions)));
}

void VibrationCreator::Stop() {
    if (std::exchange(IsPlaying, false)) {
        running.Stop();
    }
}

Routine VibrationCreator::Pattern(std::vector<VibrationAction> actions) {
    do {
        const std::int64_t firstTick = Time::Tick();
        for (const VibrationAction& action : actions) {
            co_await action.Play();
        }
        if (IsRepert && Time::Tick() == firstTick) {
            co_await NextFrame();
        }
    } while (IsRepert);
    Stop();
}

}  // namespace Cordial::QuarryUtilities

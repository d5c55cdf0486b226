#pragma once

#include "utility/feedback/MyVibrationManager.h"

namespace Cordial::QuarryUtilities {

/// One step of a pattern such as "0,t0.5,2,f3,2": a digit vibrates as that type, "t" waits seconds and "f" ticks.
class VibrationAction {
public:
    enum class ActionType { Vibrate, WaitFrame, WaitTime };

    explicit VibrationAction(std::string_view piece);
    static std::vector<VibrationAction> StringToActions(std::string_view input);

    /// The action must outlive the routine.
    Routine Play() const;
    static Routine WaitFrame(int frameCount);

    VibrationType vibrateType = VibrationType::SelectionChange;
    ActionType actionType = ActionType::Vibrate;
    int waitFrameCount = 0;
    float waitTime = 0;
};

/// Plays patterns. One that is already running goes on beside a new one, but only the newest can be stopped.
class VibrationCreator : public Singleton<VibrationCreator> {
public:
    void Play(std::vector<VibrationAction> actions, Component& host);
    void Stop();

    bool IsPlaying = false;
    bool IsRepert = false;

private:
    Routine Pattern(std::vector<VibrationAction> actions);

    RoutineHandle running;
};

}  // namespace Cordial::QuarryUtilities

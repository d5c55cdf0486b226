#pragma once

#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
}

/// Counts a challenge in and then down, in the place of the level's label, and records the best time.
class ChallengeTimer : public QuarryUtilities::SingletonMonobehaviour<ChallengeTimer> {
public:
    void Describe(Fields& fields) override;

    void OnStart();
    void OnEndTimer();
    /// Call it before the challenge is marked as completed.
    void OnClear();
    /// Also sets the countdown going again.
    void AddExtraTime(float time);

    void Pose() { IsPose = true; }
    void UnPose() { IsPose = false; }

    bool IsPose = false;  ///< The countdown stands still, as it does during an ad.
    float timer = 0;      ///< Seconds left.

private:
    Routine LeadIn();
    Routine CountDown();

    Ref<QuarryUtilities::AbstractUGUIText> timerText;
    Ref<SceneObject> timerUI;
    Ref<QuarryUtilities::AbstractUGUIText> countDownText;
    Ref<SceneObject> countDownUI;
    Ref<SceneObject> levelText;

    float elapsedTime = 0;  ///< Seconds used since the lead-in.
    RoutineHandle counting;
};

}  // namespace Cordial

#pragma once

#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
}

/// Times the few minutes in which a level pays triple coins, and the interval before they may be offered again.
class BonusTimeManager : public QuarryUtilities::SingletonMonobehaviour<BonusTimeManager> {
public:
    void Describe(Fields& fields) override;

    void Init() { CheckStart(); }
    /// Withdraws the offer and begins the interval anew.
    void CheckStart();
    bool CanStart() const;
    void StartBonusTime();
    void EndBonusTime();
    bool IsBonusTime() const { return isBonusTime; }

    void Pose() { IsPose = true; }
    void UnPose() { IsPose = false; }

    float BonusTime = 300;     ///< Seconds of game time.
    float IntervalTime = 420;  ///< Seconds of real time.
    bool IsPose = false;       ///< The countdown stands still, as it does during an ad.

private:
    Routine WaitOutInterval();
    Routine CountDown();

    Ref<QuarryUtilities::AbstractUGUIText> timerText;
    Ref<SceneObject> timerUI;

    float timer = 0;
    bool isBonusTime = false;
    bool canStart = false;
    RoutineHandle interval;
    RoutineHandle countdown;
};

}  // namespace Cordial

#pragma once

#include "utility/ui/UGUIButton.h"

namespace Cordial::QuarryUtilities {

/// An offer that runs out: its gauge drains, and then the button switches itself off.
class ContinueButton : public UGUIButton {
public:
    void Describe(Fields& fields) override;

    /// Declining does not stop the countdown.
    void StartCountDown(Action<> onEndCountDown = {}, Action<> onNoThanks = {});
    void StopCountDown();

private:
    Routine CountDown(Action<> onEnd);

    float timeLimit = 5;
    Ref<UGUIImage> timeLimitGauge;
    Ref<UGUIButton> noThanksButton;
    RoutineHandle countDownCoroutine;
};

}  // namespace Cordial::QuarryUtilities

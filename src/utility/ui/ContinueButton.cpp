/*
 * Runs a timed offer. Starting it drops any running countdown, replaces the decline listeners and
 * starts a routine that drains the gauge, invokes the end action and then switches the object off.
 * Stopping early switches it off without that action.
 */
#include "utility/ui/ContinueButton.h"

#include "engine/assets/Fields.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(ContinueButton);

void ContinueButton::Describe(Fields& fields) {
    UGUIButton::Describe(fields);
    fields.Add("timeLimit", timeLimit)
        .Require("timeLimitGauge", timeLimitGauge)
        .Require("noThanksButton", noThanksButton);
}

void ContinueButton::StartCountDown(Action<> onEndCountDown, Action<> onNoThanks) {
    countDownCoroutine.Stop();
    noThanksButton->OnClickEvent.RemoveAllListeners();
    noThanksButton->AddListener(*this, std::move(onNoThanks));
    countDownCoroutine = StartRoutine(CountDown(std::move(onEndCountDown)));
}

void ContinueButton::StopCountDown() {
    countDownCoroutine.Stop();
    Owner().SetActive(false);
}

Routine ContinueButton::CountDown(Action<> onEnd) {
    // At t = 0.4 the gauge is filled to 0.6, and at t = 1 it is empty.
    co_await QBUtilities::ScalableFloatLerp(timeLimit,
                                            [this](float t) { timeLimitGauge->GetImage().SetFillAmount(1 - t); });
    ActionExtentions::SafeInvoke(onEnd);
    Owner().SetActive(false);
}

}  // namespace Cordial::QuarryUtilities

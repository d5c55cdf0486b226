/*
 * Runs a challenge's clock as two routines: the lead-in counts its numbers off and then awaits the
 * countdown, which shows the clock in place of the level label. At zero the countdown puts the
 * label back and reports the failure to ChallengeManager. A clear stops the routines first, so
 * that the failure can no longer follow, and then compares the time used with the saved best.
 */
#include "game/challenge/ChallengeTimer.h"

#include "engine/assets/Fields.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/screens/TimeText.h"
#include "utility/routines/Replace.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using QuarryUtilities::Replace;

namespace {

constexpr int LeadInSeconds = 3;
constexpr float WarningSeconds = 5;
constexpr Color CalmColor{1, 1, 1, 1};
constexpr Color WarningColor{1, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(ChallengeTimer);

void ChallengeTimer::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("timerText", timerText).Require("timerUI", timerUI).Require("levelText", levelText);
    fields.Require("countDownText", countDownText).Require("countDownUI", countDownUI);
}

void ChallengeTimer::OnStart() {
    // Even if the routine runs at once up to its first wait, it has not read timer by then:
    // CountDown comes after the one-second waits, when the two values below are set.
    Replace(counting, *this, LeadIn());
    elapsedTime = 0;
    timer = ChallengeManager::Instance()->CurrentData->TargetClearTime;
}

void ChallengeTimer::OnEndTimer() {
    levelText->SetActive(true);
    timerUI->SetActive(false);
}

void ChallengeTimer::OnClear() {
    StopAllRoutines();
    ChallengeData& data = *ChallengeManager::Instance()->CurrentData;
    // A first completion is recorded whatever BestTime holds. After that, 41 seconds replace 45,
    // but an equal time changes nothing.
    if (!data.Completion().GetValue() || elapsedTime < data.BestTime().GetValue()) {
        data.BestTime().SetValue(elapsedTime);
    }
    OnEndTimer();
}

// elapsedTime is kept, so a best time reached after an extension includes the seconds used before
// it.
void ChallengeTimer::AddExtraTime(float time) {
    timer += time;
    Replace(counting, *this, CountDown());
}

Routine ChallengeTimer::LeadIn() {
    countDownUI->SetActive(true);
    for (int count = LeadInSeconds; count > 0; --count) {
        countDownText->SetText(std::to_string(count));
        co_await Seconds(1);
    }
    countDownUI->SetActive(false);
    co_await CountDown();
}

Routine ChallengeTimer::CountDown() {
    levelText->SetActive(false);
    timerUI->SetActive(true);
    while (timer > 0) {
        timerText->SetText(MinutesAndSeconds(timer));
        timerText->SetColor(timer < WarningSeconds ? WarningColor : CalmColor);
        co_await NextFrame();
        // While posed, the loop goes on redrawing the same time, and neither the time left nor the
        // time used moves.
        if (!IsPose) {
            timer -= Time::Delta();
            elapsedTime += Time::Delta();
        }
    }
    OnEndTimer();
    ChallengeManager::Instance()->FailedChallengeMode();
}

}  // namespace Cordial

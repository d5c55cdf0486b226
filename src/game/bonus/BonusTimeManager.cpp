/*
 * Runs a cycle of two routines. WaitOutInterval holds the offer back and then sets canStart;
 * StartBonusTime launches CountDown, which ends in EndBonusTime, and that begins the interval
 * again. Init or CheckStart must run first, as canStart begins false.
 */
#include "game/bonus/BonusTimeManager.h"

#include "engine/assets/Fields.h"
#include "game/loop/MyAnalyticsManager.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/TimeText.h"
#include "utility/routines/Replace.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using QuarryUtilities::Replace;

REGISTER_COMPONENT(BonusTimeManager);

void BonusTimeManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("timerText", timerText).Require("timerUI", timerUI);
    fields.Add("BonusTime", BonusTime).Add("IntervalTime", IntervalTime);
}

void BonusTimeManager::CheckStart() {
    Replace(interval, *this, WaitOutInterval());
}

Routine BonusTimeManager::WaitOutInterval() {
    canStart = false;
    co_await RealSeconds(IntervalTime);
    canStart = true;
}

// Starting a bonus does not clear canStart, so a running bonus is ruled out by its own flag.
bool BonusTimeManager::CanStart() const {
    return !isBonusTime && canStart && MyGameManager::Instance()->IsAvailableBonusTime;
}

void BonusTimeManager::StartBonusTime() {
    if (!MyGameManager::Instance()->IsAvailableBonusTime) {
        return;
    }
    isBonusTime = true;
    timer = BonusTime;
    timerUI->SetActive(true);
    MyAnalyticsManager::Instance().SendOnStartTripleTimeEvent();
    Replace(countdown, *this, CountDown());
}

Routine BonusTimeManager::CountDown() {
    while (timer > 0) {
        timerText->SetText(MinutesAndSeconds(timer));
        co_await NextFrame();
        // A pause skips only the subtraction; the loop keeps running, so the countdown resumes
        // from the same value.
        if (!IsPose) {
            timer -= Time::Delta();
        }
    }
    EndBonusTime();
}

void BonusTimeManager::EndBonusTime() {
    MyAnalyticsManager::Instance().SendOnEndTripleTimeEvent();
    // Needed when the bonus is ended from outside with time left, or the countdown would end it a
    // second time.
    countdown.Stop();
    isBonusTime = false;
    timerUI->SetActive(false);
    CheckStart();
}

}  // namespace Cordial

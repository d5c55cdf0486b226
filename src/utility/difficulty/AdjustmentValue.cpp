/*
 * Decides when a value steps: after an interval of time in one class, on request in the other.
 * Both change CurrentValue before they call the base LevelUp, so listeners get the new value.
 */
#include "utility/difficulty/AdjustmentValue.h"

namespace Cordial::QuarryUtilities {

void AdjustmentValueByGameTime::Describe(Fields& fields) {
    BaseAdjustmentValue::Describe(fields);
    fields.Add("autoStart", autoStart).Add("levelupIntervalTime", levelupIntervalTime);
}

void AdjustmentValueByGameTime::Init() {
    BaseAdjustmentValue::Init();
    canLevelUp = autoStart;
}

void AdjustmentValueByGameTime::LevelUp() {
    // True means the limit was reached, which ends the timed steps. From 1 with factor 1.5 and
    // limit 2, the steps give 1.5 and then 2, since 2.25 is capped.
    if (Step()) {
        canLevelUp = false;
    }
    BaseAdjustmentValue::LevelUp();
}

void AdjustmentValueByGameTime::Stop() {
    canLevelUp = false;
    CurrentValue = limitValue;
}

void AdjustmentValueByGameTime::Update() {
    if (!canLevelUp) {
        return;
    }
    elapsedTime += Time::Delta();
    if (elapsedTime > levelupIntervalTime) {
        // Time beyond the interval is discarded, so one Update takes at most one step, however
        // long the frame was.
        elapsedTime = 0;
        LevelUp();
    }
}

void AdjustmentValueByTrigger::LevelUp() {
    // A factor above 1 treats the limit as a ceiling, any other as a floor. From 10 with factor
    // 1.5 and limit 12, the result is min(15, 12) = 12.
    CurrentValue = magnification > 1 ? std::min(Multiplied(), limitValue) : std::max(Multiplied(), limitValue);
    BaseAdjustmentValue::LevelUp();
}

}  // namespace Cordial::QuarryUtilities

/*
 * Drives the tuning values by time, by score and by reset. Awake indexes them by name, Init resets
 * those in the index, Update advances the timed ones and SetScore recomputes the scored ones.
 * Awake must come before Init, which would otherwise find an empty index and reset nothing.
 */
#include "utility/difficulty/LevelAdjuster.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(LevelAdjuster);

void LevelAdjuster::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("adjustmentValuesByGameTime", adjustmentValuesByGameTime);
    fields.Add("adjustmentValuesByTrigger", adjustmentValuesByTrigger);
    fields.Add("intAdjustmentValuesByScore", intAdjustmentValuesByScore);
    fields.Add("floatAdjustmentValuesByScore", floatAdjustmentValuesByScore);
}

void LevelAdjuster::Awake() {
    SingletonMonobehaviour::Awake();
    const auto enter = [this](auto& values) {
        for (IAdjustmentValue& value : values) {
            // Points into the vector, which must not grow or be reassigned afterwards. If two
            // values share a name, the later one wins, in the order of the calls below.
            AdjustmentValueDic[value.Name()] = &value;
        }
    };
    enter(adjustmentValuesByGameTime);
    enter(adjustmentValuesByTrigger);
    enter(intAdjustmentValuesByScore);
    enter(floatAdjustmentValuesByScore);
}

void LevelAdjuster::Update() {
    std::ranges::for_each(adjustmentValuesByGameTime, &AdjustmentValueByGameTime::Update);
}

void LevelAdjuster::Init() {
    for (const auto& [name, value] : AdjustmentValueDic) {
        value->Init();
    }
}

void LevelAdjuster::StartAdjustment() {
    // Call it after Init, which sets each timed value in the index back to its autoStart flag.
    std::ranges::for_each(adjustmentValuesByGameTime, &AdjustmentValueByGameTime::Start);
}

void LevelAdjuster::SetScore(int totalScore) {
    // Wants the total score, not the points just won, because each value is replayed from its
    // first value. With the default interval of 10, a total of 35 takes three steps and raises the
    // level-up event three times.
    for (IntAdjustmentValueByScore& value : intAdjustmentValuesByScore) {
        value.UpdateAdjustmentValue(totalScore);
    }
    for (FloatAdjustmentValueByScore& value : floatAdjustmentValuesByScore) {
        value.UpdateAdjustmentValue(totalScore);
    }
}

}  // namespace Cordial::QuarryUtilities

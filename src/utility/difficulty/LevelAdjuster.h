/*
 * Keeps the tuning values in one vector per kind, with a dictionary of base pointers into them for
 * lookup by name. A lookup names the type as well, and a dynamic cast checks it. The dictionary is
 * filled in Awake, so lookups before that find nothing.
 */
#pragma once

#include "utility/core/DictionaryExtensions.h"
#include "utility/core/SingletonMonobehaviour.h"
#include "utility/difficulty/AdjustmentValue.h"

namespace Cordial::QuarryUtilities {

/// Holds the tuning values that change during play, and gives them out by name.
class LevelAdjuster : public SingletonMonobehaviour<LevelAdjuster> {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    void Init();
    void StartAdjustment();
    void SetScore(int totalScore);

    /// Null unless a value of this name and type is registered.
    template <class T>
    BaseAdjustmentValue<T>* GetAdjustmentValue(AdjustmentValueName name) const {
        // The cast gives null for a value of the other type, such as a float value asked for as an
        // int.
        return dynamic_cast<BaseAdjustmentValue<T>*>(DictionaryExtensions::SafeGetValue(AdjustmentValueDic, name));
    }

    template <class T>
    T GetValue(AdjustmentValueName name) const {
        const BaseAdjustmentValue<T>* value = GetAdjustmentValue<T>(name);
        // An unknown name or a wrong type reads as 0, which a caller cannot tell from a real 0.
        // Use GetAdjustmentValue where that matters.
        return value ? value->CurrentValue : 0;
    }

    // Reaches the values by trigger and the int values by score.
    int GetInt(AdjustmentValueName name) const { return GetValue<int>(name); }
    // Reaches the values by game time and the float values by score.
    float GetFloat(AdjustmentValueName name) const { return GetValue<float>(name); }

    // Does not own what it points to: the values live in the vectors below.
    std::map<AdjustmentValueName, IAdjustmentValue*> AdjustmentValueDic;

private:
    std::vector<AdjustmentValueByGameTime> adjustmentValuesByGameTime;
    std::vector<AdjustmentValueByTrigger> adjustmentValuesByTrigger;
    std::vector<IntAdjustmentValueByScore> intAdjustmentValuesByScore;
    std::vector<FloatAdjustmentValueByScore> floatAdjustmentValuesByScore;
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "engine/assets/Assets.h"
#include "game/stage/StageColors.h"
#include "utility/core/RegisterParameter.h"

#include <optional>
#include <stdexcept>

namespace Cordial {

class Sprite;
class StageData;

/// One authored challenge, and the player's record in it. The record is saved under the asset's name.
class ChallengeData : public DataAsset {
public:
    static constexpr int StageCount = 4;

    void Describe(Fields& fields) override;
    void Check() const override;

    /// Loads the record.
    void Init();
    bool IsUnlocked() const;
    /// What a completion would pay now.
    int CoinsToWin() const { return Completion().GetValue() ? 0 : RewardCoinNum; }

    /// The record, which Init makes for every challenge as the scene's challenge list is built. Throws before.
    QuarryUtilities::RegisterBoolParameter& Completion() { return Loaded(IsCompleted); }
    const QuarryUtilities::RegisterBoolParameter& Completion() const { return Loaded(IsCompleted); }
    QuarryUtilities::RegisterFloatParameter& BestTime() { return Loaded(ClearTime); }
    const QuarryUtilities::RegisterFloatParameter& BestTime() const { return Loaded(ClearTime); }

    int ID = 0;
    std::vector<AssetRef<StageData>> stageData;
    int RewardCoinNum = 1000;
    int UnlockLevel = 20;        ///< Stages that must have been cleared.
    float TargetClearTime = 90;  ///< Seconds.
    float ExtraTime = 30;        ///< Seconds that a video buys after a time-out.
    FloorColor floorColor = FloorColor::Blue;
    AssetRef<Sprite> Thumbnail;

    std::optional<QuarryUtilities::RegisterBoolParameter> IsCompleted;
    std::optional<QuarryUtilities::RegisterFloatParameter> ClearTime;  ///< The best, in seconds.

private:
    template <class Record>
    static auto Loaded(Record& record) -> decltype(*record) {
        if (!record) {
            throw std::logic_error("a challenge's record is read before its Init");
        }
        return *record;
    }
};

}  // namespace Cordial

/*
 * Reads an authored challenge, rejects one with too few stages, and binds its record to saved
 * values.
 */
#include "game/challenge/ChallengeData.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageData.h"

#include <fmt/format.h>

namespace Cordial {

void ChallengeData::Describe(Fields& fields) {
    fields.Add("ID", ID).Require("StageData", stageData).Add("RewardCoinNum", RewardCoinNum);
    fields.Add("UnlockLevel", UnlockLevel).Add("TargetClearTime", TargetClearTime).Add("ExtraTime", ExtraTime);
    fields.Add("FloorColor", floorColor).Require("Thumbnail", Thumbnail);
}

void ChallengeData::Check() const {
    if (std::ssize(stageData) < StageCount) {
        throw FieldError(fmt::format("a challenge needs {} stages", StageCount));
    }
}

void ChallengeData::Init() {
    // Both keys begin with the asset's name, so renaming the asset starts an empty record.
    IsCompleted.emplace(ShortName() + "IsCompleted", false);
    ClearTime.emplace(ShortName() + "ClearTime", 0.0f);
}

bool ChallengeData::IsUnlocked() const {
    // With UnlockLevel 20, level 20 is still locked and level 21 opens it.
    return MyGameManager::Instance()->CurrentLevel() > UnlockLevel;
}

}  // namespace Cordial

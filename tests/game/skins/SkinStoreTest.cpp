/*
 * Checks that unlocked and worn skins outlast a restart, how a locked skin is drawn as a reward,
 * and what an unusable save falls back to. Each call of Open restarts the engine and builds the
 * manager again, so what it knows beyond the table comes from the saved preferences.
 */
#include "engine/assets/Fields.h"
#include "framework/storage/PlayerPrefs.h"
#include "game/skins/SkinDataManager.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

namespace PlayerPrefs = RoverAvizuv::IOUtility::PlayerPrefs;
using Wicker::SkinData;
using Wicker::SkinDataManager;

constexpr SkinGroup Group = SkinGroup::Background;

class SkinStore : public EngineTest {
protected:
    SkinDataManager& Open() {
        Restart();
        // Skin 12 has two variants, and skin 3 is kept out of random rewards. Their order in the
        // list is not that of their ids.
        Build(R"({"SkinDataManager": {"skinTableList": [{"skinGroup": "Background", "skinList": [
            {"id": 0, "skins": [{}]}, {"id": 12, "skins": [{}, {}]}, {"id": 3, "randomGet": false, "skins": [{}]}]}]}})");
        return SkinDataManager::Instance();
    }
};

TEST_F(SkinStore, WhatIsUnlockedAndWornOutlastsARestart) {
    SkinDataManager& fresh = Open();
    // Skin 0 is unlocked and worn from the start, so both calls change nothing and return false.
    EXPECT_FALSE(fresh.Unlock(Group, 0));
    EXPECT_FALSE(fresh.UpdateCurrentSkin(Group, {Group, 0, 0}));
    EXPECT_TRUE(fresh.Unlock(Group, 12));
    EXPECT_TRUE(fresh.UpdateCurrentSkin(Group, {Group, 12, 0}));

    SkinDataManager& later = Open();
    EXPECT_TRUE(PlayerPrefs::LoadEncryptedBool("SkinState_1_12"));
    EXPECT_FALSE(later.IsUnlocked(Group, 3));
    EXPECT_EQ(later.GetCurrentSkinInfo(Group)->id, 12);
    // A variant index past the end gives the last variant: 5 becomes 1.
    EXPECT_EQ(later.GetTable(Group)->GetSkin(12, 5), later.GetInfo(Group, 12)->skins[1]);
    // The table has no entry for this group, so there is no current skin.
    EXPECT_FALSE(later.GetCurrentSkin(SkinGroup::Phone));
}

TEST_F(SkinStore, ARandomRewardLeavesReservedSkinsAlone) {
    SkinDataManager& skins = Open();
    // Skin 0 is unlocked and 3 reserved, which leaves 12 as the one candidate. Repeated draws make
    // it unlikely that a wrong candidate goes unseen.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(skins.GetLockedSkin(Group, false)->id, 12);
    }
    skins.Unlock(Group, 12);
    EXPECT_EQ(skins.GetLockedSkin(Group, false), nullptr);
    // The flag lets reserved skins into the draw.
    EXPECT_EQ(skins.GetLockedSkin(Group, true)->id, 3);
}

TEST_F(SkinStore, ASaveOfAnotherGroupOrAnUnknownSkinGivesTheFirstSkin) {
    for (const auto& [saved, id] : {std::pair{SkinData{Group, 3}, 3}, {{SkinGroup::Phone, 12}, 0}, {{Group, 99}, 0}}) {
        // Saved before Open, since the manager reads it when it is built. Skin 3 is worn from the
        // save although this test never unlocks it.
        PlayerPrefs::SaveEncryptedObject("SkinData_Background", saved);
        EXPECT_EQ(Open().GetCurrentSkinInfo(Group)->id, id);
    }
}

}  // namespace
}  // namespace Cordial

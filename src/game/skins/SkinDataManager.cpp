/*
 * Keeps the worn skin of each group in memory and stores worn skins and unlocks through
 * PlayerPrefs under string keys. The worn skins are loaded into one map on first use, and a change
 * goes into the map and then into the save. Unlocks are not cached: each question about one reads
 * the save. Saves refer to skins by id, and the tables turn an id into a skin.
 */
#include "game/skins/SkinDataManager.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/user/InGameItemLogger.h"

namespace Cordial::Wicker {

namespace PlayerPrefs = RoverAvizuv::IOUtility::PlayerPrefs;

namespace {

std::string CurrentSkinKey(SkinGroup group) {
    return fmt::format("{}_{}", SkinDataManager::SkinDataKey, EnumName(group));
}

// A save counts only if its group matches and its id is still in the table. Otherwise the group
// falls back to skin 0 and color 0.
SkinData LoadCurrentSkin(const SkinTable& table) {
    const auto saved = PlayerPrefs::LoadEncryptedObject<SkinData>(CurrentSkinKey(table.skinGroup));
    const bool isWearable = saved && saved->groupType == table.skinGroup && table.GetInfo(saved->skinId);
    return isWearable ? *saved : SkinData{table.skinGroup};
}

}  // namespace

REGISTER_COMPONENT(SkinDataManager);

void SkinData::Describe(Fields& fields) {
    fields.Add("groupType", groupType).Add("skinId", skinId).Add("colorId", colorId);
}

void SkinDataManager::Describe(Fields& fields) {
    fields.Require("skinTableList", skinTableList).Add("puzzlePhoneTable", puzzlePhoneTable);
}

void SkinDataManager::Load() {
    // CurrentSkinDict can get here before AwakeValidly does. Whichever comes first fills the map,
    // and a later call leaves the changes in it alone.
    if (currentSkins.empty()) {
        for (const AssetRef<SkinTable>& table : skinTableList) {
            currentSkins.emplace(table->skinGroup, LoadCurrentSkin(*table));
        }
    }
}

const std::map<SkinGroup, SkinData>& SkinDataManager::CurrentSkinDict() {
    Load();
    return currentSkins;
}

AssetRef<SkinTable> SkinDataManager::GetTable(SkinGroup group) const {
    const auto found = std::ranges::find(skinTableList, group, [](const auto& table) { return table->skinGroup; });
    return found == skinTableList.end() ? nullptr : *found;
}

const SkinInfo* SkinDataManager::GetInfo(SkinGroup group, int skinId) const {
    const AssetRef<SkinTable> table = GetTable(group);
    return table ? table->GetInfo(skinId) : nullptr;
}

const SkinInfo* SkinDataManager::GetCurrentSkinInfo(SkinGroup group) {
    // The table is checked first because at() throws for a group that has none.
    return GetTable(group) ? GetInfo(group, CurrentSkinDict().at(group).skinId) : nullptr;
}

AssetRef<Template> SkinDataManager::GetCurrentSkin(SkinGroup group) {
    const AssetRef<SkinTable> table = GetTable(group);
    return table ? table->GetSkin(CurrentSkinDict().at(group).skinId, 0) : nullptr;
}

bool SkinDataManager::UpdateCurrentSkin(SkinGroup group, const SkinData& newData) {
    // Going through CurrentSkinDict loads the map before it is written. A write into an empty map
    // would make Load take it for filled and leave out the other groups.
    if (CurrentSkinDict().at(group) == newData) {
        return false;
    }
    currentSkins[group] = newData;
    Log::Debug("on update skin");
    PlayerPrefs::SaveEncryptedObject(CurrentSkinKey(newData.groupType), newData);
    return true;
}

// The group goes in as its number, so skin 4 of Background gets SkinState_1_4. Reordering
// SkinGroup would tie saved unlocks to other groups.
std::string SkinDataManager::GetSkinKey(SkinGroup group, int id) {
    return fmt::format("{}_{}_{}", SkinStateKey, static_cast<int>(group), id);
}

bool SkinDataManager::IsDefaultUnlock(std::string_view key) {
    return std::ranges::count(DefaultUnlockSkinKeys, key) > 0;
}

bool SkinDataManager::IsUnlocked(std::string_view key) const {
    return PlayerPrefs::LoadEncryptedBool(key, IsDefaultUnlock(key));
}

bool SkinDataManager::Unlock(std::string_view key) {
    if (IsUnlocked(key)) {
        return false;
    }
    PlayerPrefs::SaveEncryptedBool(key, true);
    RoverAvizuv::User::InGameItemLogger::Instance().GetSkin(key);
    return true;
}

const SkinInfo* SkinDataManager::GetLockedSkin(SkinGroup group, bool withNotRandom) const {
    const SkinTable& table = *GetTable(group);
    const int start = Random::Shared().Range(0, table.SkinCount());
    // Goes once round the table: with 5 skins and a start of 3 it tries the places 3, 4, 0, 1, 2.
    for (int step = 0; step < table.SkinCount(); ++step) {
        const SkinInfo& info = table.skinList[(start + step) % table.SkinCount()];
        if ((info.randomGet || withNotRandom) && !IsUnlocked(group, info.id)) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace Cordial::Wicker

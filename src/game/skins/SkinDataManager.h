#pragma once

#include "framework/core/SingletonMonoBehaviour.h"
#include "game/skins/SkinTable.h"

#include <array>
#include <map>

namespace Cordial::Wicker {

/// The skin that one group wears, as it is saved.
struct SkinData {
    void Describe(Fields& fields);
    bool operator==(const SkinData&) const = default;

    SkinGroup groupType = SkinGroup::Plug;
    int skinId = 0;
    int colorId = 0;
};

/// Knows which skins are unlocked and which are worn. Every change is saved at once.
class SkinDataManager : public RoverAvizuv::SingletonMonoBehaviour<SkinDataManager> {
public:
    static constexpr std::string_view SkinDataKey = "SkinData";
    static constexpr std::string_view SkinStateKey = "SkinState";
    static constexpr std::array<std::string_view, 3> DefaultUnlockSkinKeys{"SkinState_0_0", "SkinState_1_0",
                                                                           "SkinState_2_0"};

    void Describe(Fields& fields) override;

    // These are null for a group without a table, or an id that is not in it.
    const std::vector<AssetRef<SkinTable>>& MySkinTableList() const { return skinTableList; }
    AssetRef<SkinTable> GetTable(SkinGroup group) const;
    const SkinInfo* GetInfo(SkinGroup group, int skinId) const;
    const SkinInfo* GetCurrentSkinInfo(SkinGroup group);
    AssetRef<Template> GetCurrentSkin(SkinGroup group);

    const std::map<SkinGroup, SkinData>& CurrentSkinDict();
    /// False when it is worn already.
    bool UpdateCurrentSkin(SkinGroup group, const SkinData& newData);

    static std::string GetSkinKey(SkinGroup group, int id);
    static bool IsDefaultUnlock(std::string_view key);
    bool IsUnlocked(std::string_view key) const;
    bool IsUnlocked(SkinGroup group, int id) const { return IsUnlocked(GetSkinKey(group, id)); }
    /// False when it was unlocked already.
    bool Unlock(std::string_view key);
    bool Unlock(SkinGroup group, int id) { return Unlock(GetSkinKey(group, id)); }
    /// The first locked skin from a random place in the table on; null when there is none.
    const SkinInfo* GetLockedSkin(SkinGroup group, bool withNotRandom) const;

    int SkinViwerTypeId = 0;
    bool IsStepupPrice = false;

protected:
    void AwakeValidly() override { Load(); }

private:
    void Load();

    std::vector<AssetRef<SkinTable>> skinTableList;
    AssetRef<SkinTable> puzzlePhoneTable;
    std::map<SkinGroup, SkinData> currentSkins;
};

}  // namespace Cordial::Wicker

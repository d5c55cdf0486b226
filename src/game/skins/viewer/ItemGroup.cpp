/*
 * Runs one page of skin icons, from spawning them to wearing the one that was picked. Pepare
 * builds the icons, Activate refreshes their locks and selects the worn skin, and taps move the
 * selection and the preview. Nothing is worn until DecideItem compares the selection with the one
 * the page came up with. RandomUnlock saves its winner first, plays the flashes over later frames
 * and ends by selecting the winner as a tap would.
 */
#include "game/skins/viewer/ItemGroup.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "game/loop/MyGameManager.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"
#include "utility/feedback/MyVibrationManager.h"

namespace Cordial {

using QuarryUtilities::MyVibrationManager;
using QuarryUtilities::VibrationType;
using Wicker::SkinDataManager;

namespace {

constexpr int FewestFlashes = 18;
constexpr int MostFlashes = 20;

/// How long one flash lasts, so far through the draw.
int FlashFrames(float progress) {
    // With 20 flashes, the first 8 last 4 frames each, the next 4 last 5, the next 4 last 8 and
    // the final 4 last 11, which makes 128 frames.
    return progress < 0.4f ? 4 : progress < 0.6f ? 5 : progress < 0.8f ? 8 : 11;
}

}  // namespace

void BaseItemGroup::Describe(Fields& fields) {
    fields.Require("itemSpawner", itemSpawner).Require("thumbnail", thumbnail);
}

int BaseItemGroup::UnlockedItemAmount() const {
    return static_cast<int>(std::ranges::count_if(iconList, [](const auto& icon) { return icon->IsUnlocked; }));
}

Routine BaseItemGroup::RandomUnlock(Action<BaseItemIcon&> /*onSuccess*/) {
    co_await NextFrame();
}

void ItemGroup::Describe(Fields& fields) {
    BaseItemGroup::Describe(fields);
    fields.Require("skinGroup", skinGroup).Require("howToGetSkin", howToGetSkin);
    fields.Require("unlockButtons", unlockButtons);
}

// The result is the length of a run from the start of the table, so the order there matters. With
// 12 phones, the last 3 of them with randomGet false, it is 9. If one of those 3 stood further up,
// it would get an icon and a winnable phone would lose its own.
int ItemGroup::IconCount(const SkinTable& table) const {
    if (skinGroup != SkinGroup::Phone || MyGameManager::Instance()->IsAvailablePuzzle) {
        return table.SkinCount();
    }
    // The phones that only the collection gives come last in their table.
    return static_cast<int>(std::ranges::count(table.skinList, true, &SkinInfo::randomGet));
}

// Must run once per page, since every call spawns and appends a full set of icons.
void ItemGroup::Pepare() {
    const SkinDataManager& store = SkinDataManager::Instance();
    const SkinTable& table = *store.GetTable(skinGroup);
    for (const SkinInfo& info : std::span(table.skinList).first(IconCount(table))) {
        const Ref icon = itemSpawner->Spawn().GetComponent<ItemIcon>();
        const auto onTap = [this](BaseItemIcon& target) { OnTapItemCallback(target); };
        icon->Owner().name = fmt::format("{}{}", EnumName(skinGroup), info.id);
        icon->Prepare(store.IsUnlocked(skinGroup, info.id), onTap, skinGroup, info);
        iconList.emplace_back(icon.Get());
        // The first icon is the selection to fall back on when the worn skin has no icon here, as
        // with a phone that IconCount leaves out.
        if (!currentIcon) {
            currentIcon = icon;
        }
    }
}

void ItemGroup::Activate() {
    BaseItemGroup::Activate();
    SkinDataManager& store = SkinDataManager::Instance();
    const int wornId = store.GetCurrentSkinInfo(skinGroup)->id;
    for (BaseItemIcon* icon : iconList) {
        // The icons outlive a closing of the viewer, so skins unlocked elsewhere in the meantime
        // are caught up with here.
        icon->UpdateUnlockState(store.IsUnlocked(skinGroup, icon->MyId()));
        icon->OnRelease();
        if (icon->MyId() == wornId) {
            currentIcon = dynamic_cast<ItemIcon*>(icon);
        }
    }
    if (currentIcon) {
        // This is the id of the selected icon, which differs from wornId when the worn skin has no
        // icon. DecideItem then keeps the worn skin unless another icon is picked.
        initialId = currentIcon->MyId();
        currentIcon->OnSelect();
        ShowSkinOnViewer(*currentIcon->MySkinInfo);
    }
}

void ItemGroup::OnTapItemCallback(BaseItemIcon& target) {
    if (!target.IsUnlocked || target.MyId() == currentIcon->MyId()) {
        return;
    }
    currentIcon->OnRelease();
    currentIcon = dynamic_cast<ItemIcon*>(&target);
    currentIcon->OnSelect();
    ShowSkinOnViewer(*currentIcon->MySkinInfo);
    MyVibrationManager::Instance().Vibrate(VibrationType::ImpactLight);
}

void ItemGroup::DecideItem() {
    // Emptying initialId makes a second call do nothing, as does a page that was not opened. If
    // the page came up with 3 and 5 is selected, 5 is worn; going back to 3 before closing changes
    // nothing.
    const std::optional<int> wornId = std::exchange(initialId, std::nullopt);
    if (wornId && *wornId != currentIcon->MyId()) {
        Wardrobe::Wear(skinGroup, *currentIcon->MySkinInfo);
    }
}

void ItemGroup::SetForSale(bool isForSale) {
    unlockButtons->SetActive(isForSale);
    howToGetSkin->SetActive(!isForSale);
}

Routine ItemGroup::RandomUnlock(Action<BaseItemIcon&> onSuccess) {
    std::vector<Ref<BaseItemIcon>> candidates;
    std::ranges::copy_if(iconList, std::back_inserter(candidates), [](const auto& icon) { return !icon->IsUnlocked; });
    if (candidates.empty()) {
        co_return;
    }
    const int count = static_cast<int>(candidates.size());
    const int flashCount = Random::Shared().Range(FewestFlashes, MostFlashes + 1);

    // The whole draw is settled, and the skin saved, in the tick of the tap, which also pays the price: closing the
    // game at any tick after it keeps both, and the flashes only show what is already the player's.
    std::vector<Ref<BaseItemIcon>> flashes;
    std::ranges::shuffle(candidates, Random::Shared().Generator());
    for (int flash = 0; flash < flashCount; ++flash) {
        flashes.push_back(candidates[flash % count]);
        if (flash > 0 && flash % count == 0) {
            std::ranges::shuffle(candidates, Random::Shared().Generator());
        }
    }
    // The winner is the candidate next in turn after the last flash: with 3 candidates and 19
    // flashes, the one at index 1.
    const Ref<BaseItemIcon> winner = candidates[flashCount % count];
    const bool isNew = SkinDataManager::Instance().Unlock(skinGroup, winner->MyId());
    // Takes the frame off the selected icon so that the flash stands alone. currentIcon itself
    // stays until the winner replaces it.
    currentIcon->OnRelease();
    co_await NextFrame();

    for (int flash = 0; flash < flashCount; ++flash) {
        flashes[flash]->OnSelect();
        for (int left = FlashFrames(static_cast<float>(flash) / static_cast<float>(flashCount)); left > 0; --left) {
            co_await NextFrame();
        }
        flashes[flash]->OnRelease();
    }

    winner->OnSelect();
    if (isNew) {
        // The icon must be unlocked before the callback, which ignores locked ones. onSuccess
        // comes last because the controller then counts the unlocked icons again for its price.
        winner->OnUnlock();
        OnTapItemCallback(*winner);
        onSuccess(*winner);
    }
}

}  // namespace Cordial

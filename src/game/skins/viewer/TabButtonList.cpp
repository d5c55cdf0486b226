/*
 * Builds the strip of tabs and passes taps on to the callback its caller supplied. Each
 * TabButtonList::Prepare clears the strip and spawns one tab for each picture, numbered from 0 in
 * the order of the list. A tab starts in its off colour; turning one on is left to the caller, who
 * gets the first tab back and the tapped one in the callback.
 */
#include "game/skins/viewer/TabButtonList.h"

#include "engine/assets/Fields.h"

namespace Cordial {
namespace {

constexpr float TapScale = 1.2f;
constexpr float TapSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(ItemTabButton);
REGISTER_COMPONENT(TabButtonList);

void ItemTabButton::Describe(Fields& fields) {
    ButtonParts::Describe(fields);
    fields.Require("thumbnail", thumbnail).Require("cover", cover).Add("onColor", onColor).Add("offColor", offColor);
}

void ItemTabButton::Prepare(int id, AssetRef<Sprite> tabIcon, Action<ItemTabButton&> onTapCallback) {
    TabId = id;
    onTapAction = std::move(onTapCallback);
    Owner().name = fmt::format("Tab{}", id);
    // Sets the whole pose, so that the tab doesn't depend on the one its object came with.
    MoveLocalPosition(Vec2(0));
    ChangeScale(Vec3(1));
    Rotate(Vec3(0));
    thumbnail->ChangeImage(std::move(tabIcon));
    Off();
}

void ItemTabButton::OnClick() {
    onTapAction(*this);
    // Starts from 1 rather than from the current scale, so quick taps in a row don't add up.
    ChangeScale(Vec3(1), Vec3(TapScale), TapSeconds);
}

void TabButtonList::Describe(Fields& fields) {
    fields.Require("tabSpawner", tabSpawner);
}

Ref<ItemTabButton> TabButtonList::Prepare(const std::vector<AssetRef<Sprite>>& tabNameList,
                                          const Action<ItemTabButton&>& onTapCallback) {
    tabSpawner->RemoveAll();
    Ref<ItemTabButton> first;
    for (int id = 0; const AssetRef<Sprite>& icon : tabNameList) {
        const Ref tab = tabSpawner->Spawn().GetComponent<ItemTabButton>();
        tab->Prepare(id++, icon, onTapCallback);
        if (!first) {
            first = tab;
        }
    }
    // Null when the list is empty.
    return first;
}

}  // namespace Cordial

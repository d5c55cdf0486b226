#pragma once

#include "utility/wicker/ButtonParts.h"
#include "utility/wicker/Spawner.h"

namespace Cordial {

/// The tab of one page of the viewer.
class ItemTabButton : public Wicker::ButtonParts {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    void Prepare(int id, AssetRef<Sprite> tabIcon, Action<ItemTabButton&> onTapCallback);
    void On() { cover->ChangeColor(onColor); }
    void Off() { cover->ChangeColor(offColor); }

    int TabId = 0;

private:
    Ref<Wicker::ImageParts> thumbnail;
    Ref<Wicker::ImageParts> cover;
    Color onColor;
    Color offColor;
    Action<ItemTabButton&> onTapAction;
};

/// The strip of tabs.
class TabButtonList : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes a tab for each picture, and returns the first.
    Ref<ItemTabButton> Prepare(const std::vector<AssetRef<Sprite>>& tabNameList,
                               const Action<ItemTabButton&>& onTapCallback);

private:
    Ref<Wicker::Spawner> tabSpawner;
};

}  // namespace Cordial

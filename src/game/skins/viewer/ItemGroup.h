#pragma once

#include "game/skins/viewer/ItemIcon.h"
#include "utility/wicker/Spawner.h"

namespace Cordial {

/// A page of the viewer: a grid of icons behind one tab.
class BaseItemGroup : public Component {
public:
    void Describe(Fields& fields) override;

    virtual int MaxItemAmount() const { return static_cast<int>(iconList.size()); }
    virtual int UnlockedItemAmount() const;
    virtual void Pepare() {}
    virtual void Activate() { Owner().SetActive(true); }
    virtual void Deactivate() { Owner().SetActive(false); }
    virtual void OnTapItemCallback(BaseItemIcon& /*target*/) {}
    /// The viewer is closing.
    virtual void DecideItem() {}
    virtual void ShowSkinOnViewer(const SkinInfo& /*info*/) {}
    virtual Routine RandomUnlock(Action<BaseItemIcon&> onSuccess);

    AssetRef<Sprite> thumbnail;  ///< On its tab.

protected:
    Ref<Wicker::Spawner> itemSpawner;
    std::vector<Ref<BaseItemIcon>> iconList;
};

/// The page of one group of skins. What is picked on it is worn when the viewer closes.
class ItemGroup : public BaseItemGroup {
public:
    void Describe(Fields& fields) override;
    void Pepare() override;
    void Activate() override;
    void OnTapItemCallback(BaseItemIcon& target) override;
    void DecideItem() override;
    /// Unlocks a locked skin at once, in its first step, and then flashes over the locked icons, ever more slowly, to
    /// stop on it.
    Routine RandomUnlock(Action<BaseItemIcon&> onSuccess) override;

protected:
    /// Shows either the buttons that buy a skin or the words on how to win one.
    void SetForSale(bool isForSale);

private:
    int IconCount(const SkinTable& table) const;

    SkinGroup skinGroup{};
    Ref<SceneObject> howToGetSkin;
    Ref<SceneObject> unlockButtons;

    Ref<ItemIcon> currentIcon;
    std::optional<int> initialId;  ///< What was worn when the page came up; empty if it has not since the last close.
};

}  // namespace Cordial

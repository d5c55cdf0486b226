#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Cordial {

class AppealButton;
class BaseItemGroup;
class GetCoinEffect;
class ItemTabButton;
class NotiifcationMark;
class TabButtonList;
class Text;
namespace Wicker {
class RewardButton;
}

/// Runs the viewer's tabs, and its shop: a random skin for coins, and coins for a video.
class ItemGroupController : public Component {
public:
    void Describe(Fields& fields) override;

    void Prepare();
    void Activate();
    /// Puts on what was picked.
    void Deactivate();
    void OnSelect(ItemTabButton& tab);
    int GetCurrentPrice() const;
    void UpdateButtonState();

private:
    BaseItemGroup& CurrentPage() const;
    bool CanAfford() const;
    void ShowBalance();
    void OnTapRandomUnlock();
    void OnRandomUnlockedCallback();
    void OnTapAddCoin();
    void AddCoins();

    Ref<TabButtonList> tabList;
    std::vector<Ref<BaseItemGroup>> itemGroupList;  ///< In the order of the tabs.
    Ref<Text> priceText;
    Ref<Text> coinAmountText;
    Ref<NotiifcationMark> unlockNotif;
    Ref<SceneObject> guardImage;  ///< Keeps every touch away during a draw.
    Ref<AppealButton> randomUnlockButton;
    Ref<Wicker::RewardButton> addCoinButton;
    Ref<GetCoinEffect> coinEffect;
    Color onColor{0.8327132f, 0.1411765f, 1, 1};
    Color onShadowColor{0.6392f, 0.0745f, 0.898f, 1};
    Color offColor{0.6196f, 0.6313f, 0.6588f, 1};
    Color offShadowColor{0.4313f, 0.447f, 0.4862f, 1};

    Ref<ItemTabButton> currentTab;
};

}  // namespace Cordial

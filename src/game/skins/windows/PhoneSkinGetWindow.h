#pragma once

#include "game/skins/windows/SkinOfferWindow.h"
#include "utility/core/MyUnityEvent.h"

namespace Cordial {

/// Offers the phone skin that the game manager holds as won, for a video or for free, and shows it turning.
class PhoneSkinGetWindow : public SkinOfferWindow {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    /// The skin is no longer pending afterwards, taken or not.
    void Close() override;

    /// Does nothing without a pending skin.
    void Show(bool isReward);
    /// Shows it, and ends when it closes.
    Routine Suggest(bool isReward);
    void GetSkin();

    QuarryUtilities::MyUnityEvent<> OnClose;

private:
    Ref<QuarryUtilities::UGUIButton> notRewardButton;
    Ref<SceneObject> modelView;

    Ref<SceneObject> skinObj;
};

}  // namespace Cordial

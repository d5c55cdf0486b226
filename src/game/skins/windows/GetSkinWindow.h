#pragma once

#include "game/skins/SkinTable.h"
#include "game/skins/windows/SkinOfferWindow.h"
#include "utility/core/RegisterParameter.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial {

/// The reward for a full point gauge while the roulette is off: the first skin for free, later ones for a video.
class GetSkinWindow : public SkinOfferWindow {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// `onSettled` runs in the tick in which the skin is given, or the window closed without it.
    void Show(Action<> onSettled = {});
    void Close() override;
    bool IsFirstGetSkin() const;
    // With no locked skin left, these just close the window.
    void GetFloorSkin() { GetSkin(SkinGroup::Background, *floorSkinImage); }
    void GetSocketSkin() { GetSkin(SkinGroup::Plug, *socketSkinImage); }

private:
    void OnTapReward();
    void Settle();
    void GetSkin(SkinGroup group, QuarryUtilities::UGUIImage& picture);

    Color color = Colors::White;  ///< Tints the skin's picture.
    Ref<QuarryUtilities::UGUIImage> floorSkinImage;
    Ref<QuarryUtilities::UGUIImage> socketSkinImage;
    Ref<SceneObject> floorView;
    Ref<SceneObject> socketView;
    std::array<Ref<SceneObject>, 2> rewardButtonMessages;  ///< For free, and for a video.

    QuarryUtilities::RegisterBoolParameter isFirstGetSkin{"IsFirstGetSkin", true};
    Action<> onSettled;
};

}  // namespace Cordial

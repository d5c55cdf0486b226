#pragma once

#include "engine/assets/Assets.h"
#include "game/screens/ModalPanel.h"

namespace Cordial {

class ChallengeData;
class ScrollView;
namespace QuarryUtilities {
class AbstractUGUIText;
class UGUIButton;
class UGUIImage;
}  // namespace QuarryUtilities

/// A challenge's card in the list: its picture, its best time, and the button that starts it.
class ChallengeMenuItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void Init(AssetRef<ChallengeData> challenge, int index);
    void Refresh();

private:
    Ref<QuarryUtilities::AbstractUGUIText> title;
    Ref<QuarryUtilities::AbstractUGUIText> buttonText;   ///< Beside the video's icon,
    Ref<QuarryUtilities::AbstractUGUIText> buttonText2;  ///< and without it.
    Ref<QuarryUtilities::AbstractUGUIText> clearTime;
    Ref<QuarryUtilities::UGUIButton> button;
    Ref<QuarryUtilities::UGUIImage> thumbnail;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> completeImage;
    Ref<SceneObject> rewardAdMessage;
    Ref<SceneObject> interstitialAd;
    AssetRef<ChallengeData> data;
};

/// The challenges side by side. Making their cards loads their records, so it must be active when the scene starts.
class ChallengeMenu : public ModalPanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Activate() override;

private:
    Ref<ChallengeMenuItem> original;
    Ref<RectTransform> contentParent;
    Ref<ScrollView> scroll;
    Ref<QuarryUtilities::UGUIButton> closeButton;
    std::vector<Ref<ChallengeMenuItem>> items;
};

}  // namespace Cordial

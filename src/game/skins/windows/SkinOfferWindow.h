#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

namespace QuarryUtilities {
class UGUIButton;
}

/// What the windows that hand out a skin share: an offer that may cost a video, and then the news of the unlock.
class SkinOfferWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    virtual void Close();

protected:
    /// Switches the window on. An offer that costs a video can be declined, a little later.
    void ShowOffer(bool needsVideo);
    /// The reward button comes back if the video fails.
    void ShowVideo(const std::string& key, Action<> onSuccess);
    void ShowUnlocked();

    Ref<QuarryUtilities::UGUIButton> rewardButton;

private:
    Routine WatchForVideo();
    Routine BringInNoThanks();

    Ref<QuarryUtilities::UGUIButton> noThanksButton;
    Ref<QuarryUtilities::UGUIButton> gotSkinButton;
    Ref<SceneObject> suggestSkinGetMessage;
    Ref<SceneObject> skinUnlockMessage;
};

}  // namespace Cordial

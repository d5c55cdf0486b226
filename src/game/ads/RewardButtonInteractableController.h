#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

namespace QuarryUtilities {
class UGUIButton;
}

/// Lets the button on its object be pressed exactly while a rewarded video is ready.
class RewardButtonInteractableController : public Component {
public:
    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<QuarryUtilities::UGUIButton> rewardButton;
};

}  // namespace Cordial

/*
 * Spins the loading icon and checks about once a second whether a rewarded video is loaded,
 * swapping the icons when it is.
 */
#include "game/ads/RewardLoadIcon.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"

namespace Cordial {

REGISTER_COMPONENT(RewardLoadIcon);

void RewardLoadIcon::Describe(Fields& fields) {
    fields.Require("rewardIcon", rewardIcon).Require("loadIcon", loadIcon).Require("loadTf", loadTf);
    fields.Add("rotateVec", rotateVec);
}

void RewardLoadIcon::Update() {
    constexpr float FullTurn = 360;
    if (!loadIcon->IsActiveInHierarchy()) {
        return;
    }
    elapsed += Time::Delta();
    if (elapsed >= 1) {
        // Keeps the overshoot, so the spin stays even: 1.02 becomes 0.02.
        elapsed = std::fmod(elapsed, 1.0f);
        Refresh();
    }
    // Refresh may have hidden the icon just now. With the default axis, 0.25 seconds gives -90
    // degrees about z.
    if (loadIcon->IsActive()) {
        loadTf->SetLocalEulerAngles(rotateVec * FullTurn * elapsed);
    }
}

void RewardLoadIcon::Refresh() {
    const bool isLoaded = RoverAvizuv::Ads::AdManager::Instance().IsRewardBasedVideoLoaded();
    loadIcon->SetActive(!isLoaded);
    rewardIcon->SetActive(isLoaded);
}

}  // namespace Cordial

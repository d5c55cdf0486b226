/*
 * Declares the panel that collects all ready payouts, with one path that pays at once and one that
 * waits for a video.
 */
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::Zarodiva {

/// Picks up every ready payout at once, or twice as much after a video.
class CollectPanel : public RoverAvizuv::SingletonMonoBehaviour<CollectPanel> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Without force the panel may stay closed; neither way closes one that is open.
    void Show(bool force) const;
    void Hide() const { wrapper->SetActive(false); }
    bool IsShowable() const;
    void OnTapCollectButton();
    void OnTapRewardButton();

private:
    void AwakeValidly() override;
    void UpdateText() const;
    void OnVideoEnded(bool isRewarded);

    Ref<SceneObject> wrapper;
    Ref<SceneObject> tapGuard;
    Ref<Button> buttonCollect;
    Ref<Text> textCollect;
    Ref<SceneObject> collectCoinPosition;
    Ref<Button> buttonReward;
    Ref<Text> textReward;
    Ref<SceneObject> rewardCoinPosition;
    // True from an accepted tap until its payout or video is done; Update copies it to tapGuard.
    bool IsTapGuard = false;
};

}  // namespace Cordial::Zarodiva

#pragma once

#include "utility/core/MyUnityEvent.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial::QuarryUtilities {

/// Shows a loading sign until a rewarded video is ready; then it pulses, and plays the video when pressed.
class RewardButton : public UGUIButton {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    void Refresh();
    /// Switches between the loading look and the ready one, without the base's tint.
    void SetInteractable(bool interactable);

    MyUnityEvent<> OnSuccess;
    MyUnityEvent<> OnFailed;

private:
    void ShowVideo();
    Routine WaitForVideo();
    Routine Pulse();

    std::string key = "Reward";
    Ref<SceneObject> loadingImage;
    Ref<SceneObject> movieImage;
    RoutineHandle notificationCoroutine;
    bool isShowRewardVideo = false;
};

}  // namespace Cordial::QuarryUtilities

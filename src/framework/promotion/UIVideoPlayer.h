#pragma once

#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

/// Shows the video of the player on its object in the image on its object.
class UIVideoPlayer : public Component {
public:
    void Awake() override;
    void Start() override { image->color = Colors::White; }

    void Play(AssetRef<VideoClip> clip, Action<> onPlayStart);
    /// Plays the clip that it has, from the beginning.
    void Play() { Play(videoPlayer->clip, {}); }
    void Stop();
    Routine PlayVideo(Action<> onPlayStart);

private:
    static constexpr float WaitTime = 0.1f;

    Ref<Image> image;
    Ref<VideoPlayer> videoPlayer;
    RoutineHandle currentCoroutine;
};

}  // namespace Cordial::RoverAvizuv::CrossPromotion

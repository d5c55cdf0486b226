/*
 * Plays a clip into an image through a single routine: prepare, wait, show the picture, play, then
 * report the start.
 */
#include "framework/promotion/UIVideoPlayer.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

REGISTER_COMPONENT(UIVideoPlayer);

void UIVideoPlayer::Awake() {
    image = GetComponent<Image>();
    videoPlayer = GetComponent<VideoPlayer>();
}

void UIVideoPlayer::Play(AssetRef<VideoClip> clip, Action<> onPlayStart) {
    // Ends the earlier routine first, so a clip still being prepared can no longer report its
    // start.
    Stop();
    videoPlayer->clip = std::move(clip);
    currentCoroutine = StartRoutine(PlayVideo(std::move(onPlayStart)));
}

void UIVideoPlayer::Stop() {
    currentCoroutine.Stop();
    videoPlayer->Stop();
}

Routine UIVideoPlayer::PlayVideo(Action<> onPlayStart) {
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) {
        co_await Seconds(WaitTime);
    }
    // The picture is fetched only once the player is prepared.
    image->texture = videoPlayer->Picture();
    videoPlayer->Play();
    if (onPlayStart) {
        onPlayStart();
    }
    co_await Until([this] { return !videoPlayer->IsPlaying(); });
}

}  // namespace Cordial::RoverAvizuv::CrossPromotion

#pragma once

#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Cordial {

class Texture;
class VideoDecoder;

/// Plays a clip into a texture, in real time.
class VideoPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Gets the first frame ready, by the next update. Without a clip it is never ready.
    void Prepare() { isPreparing = true; }
    bool IsPrepared() const { return decoder != nullptr; }
    void Play();
    bool IsPlaying() const { return isPlaying && IsPrepared(); }
    /// The next play must be prepared again, and begins at the beginning.
    void Stop();

    /// Null until it has been prepared.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

    AssetRef<VideoClip> clip;
    bool loop = false;

private:
    void Rewind();

    std::shared_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
    double frameAge = 0;
    bool isPreparing = false;
    bool isPlaying = false;
};

}  // namespace Cordial

/*
 * Shows the frames of a clip in a texture, paced by the tick length. Play and Prepare only raise
 * flags; the next update opens the decoder and creates the texture, and later updates advance it
 * while playing.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace Cordial {

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields& fields) {
    fields.Add("clip", clip).Add("loop", loop);
}

void VideoPlayer::Update() {
    if (!IsPrepared() && isPreparing && clip) {
        Rewind();
        picture = std::make_shared<Texture>(decoder->Width(), decoder->Height(), decoder->Picture());
    } else if (IsPlaying()) {
        frameAge += Time::TickSeconds;
        if (frameAge < decoder->FrameSeconds()) {
            return;
        }
        // A long tick can cover several frames, and only the last is uploaded: with frames of 0.04
        // s and an age of 0.1 s, two are decoded and about 0.02 s carries over.
        for (; isPlaying && frameAge >= decoder->FrameSeconds(); frameAge -= decoder->FrameSeconds()) {
            isPlaying = decoder->NextFrame();
        }
        if (!isPlaying && loop) {
            Rewind();
            isPlaying = true;
        }
        picture->SetPixels(decoder->Picture());
    }
}

void VideoPlayer::Play() {
    Prepare();
    isPlaying = true;
}

void VideoPlayer::Stop() {
    decoder.reset();
    isPreparing = isPlaying = false;
}

void VideoPlayer::Rewind() {
    decoder = std::make_shared<VideoDecoder>(clip->Bytes());
    decoder->NextFrame();
    frameAge = 0;
}

}  // namespace Cordial

/*
 * Builds a decoder over the bytes and discards it, so that an unplayable file fails on loading.
 */
#include "engine/video/VideoClip.h"

#include "engine/video/VideoDecoder.h"

namespace Cordial {

VideoClip::VideoClip(AssetFile file) : bytes(std::move(file.bytes)) {
    const VideoDecoder trial(bytes);
}

}  // namespace Cordial

#pragma once

#include "engine/render/Pixel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Cordial {

/// Reads the frames of an Ogg Theora file one after another.
class VideoDecoder {
public:
    /// Throws std::runtime_error when the file holds no Theora video.
    explicit VideoDecoder(std::string_view bytes);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double FrameSeconds() const;

    /// False at the end of the video.
    bool NextFrame();
    /// The current frame, row by row from the top left.
    std::vector<Pixel> Picture() const;

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
};

}  // namespace Cordial

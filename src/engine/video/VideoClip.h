#pragma once

#include "engine/assets/Assets.h"

#include <array>

namespace Cordial {

/// An Ogg Theora file. Any sound in it is not played.
class VideoClip : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".ogv"};

    /// Throws unless the file holds a video that can be decoded.
    explicit VideoClip(AssetFile file);

    std::string_view Bytes() const { return bytes; }

private:
    std::string bytes;
};

}  // namespace Cordial

#pragma once

#include "engine/assets/Assets.h"

#include <array>

namespace Cordial {

/// A file's bytes as they are.
class TextAsset : public Asset {
public:
    static constexpr std::array<std::string_view, 4> Extensions{".txt", ".bytes", ".csv", ".json"};

    explicit TextAsset(AssetFile file) : text(std::move(file.bytes)) {}

    std::string text;
};

}  // namespace Cordial

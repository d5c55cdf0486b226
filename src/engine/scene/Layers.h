#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Cordial {

/// A set of layers. Authored as an array of layer names.
struct LayerMask {
    std::uint32_t bits = ~0U;

    bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the 32 layers, from "Settings/Layers". Layer 0 is always "Default".
namespace Layers {

inline constexpr int Count = 32;
inline constexpr LayerMask All{};

/// Throws for a name that no layer has.
int Index(std::string_view name);
std::string Name(int layer);
LayerMask Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace Cordial

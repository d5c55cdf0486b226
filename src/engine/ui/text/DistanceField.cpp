#include "engine/ui/text/DistanceField.h"

#include <cmath>

// FreeType's own distance renderer takes milliseconds for a glyph, which stalls a screen that opens with new words.
namespace Cordial {
namespace {

constexpr int Full = 255;
constexpr int Half = 128;
constexpr float Far = 1e4f;

/// From a pixel's centre to the nearest point of the edge that is known so far.
struct Offset {
    float x = Far;
    float y = Far;

    float Squared() const { return x * x + y * y; }
};

/// How far a straight edge with this normal lies outward from the centre of a pixel that it covers so much.
float DepthOf(float coverage, Vec2 normal) {
    const float major = std::max(std::abs(normal.x), std::abs(normal.y));
    const float minor = std::min(std::abs(normal.x), std::abs(normal.y));
    const float lesser = std::min(coverage, 1 - coverage);
    const bool cutsCorner = lesser < minor / (2 * major);
    const float depth =
        cutsCorner ? (major + minor) / 2 - std::sqrt(2 * major * minor * lesser) : (0.5f - lesser) * major;
    return coverage > 0.5f ? depth : -depth;
}

/// Where the edge crosses or borders the pixel, if it does.
Offset EdgeAt(const std::uint8_t* at, int stride) {
    const int value = *at;
    const bool isPartial = value > 0 && value < Full;
    if (!isPartial && (value == 0 || std::min({at[-1], at[1], at[-stride], at[stride]}) > 0)) {
        return {};
    }
    const auto slope = [at](int along, int across) {
        const auto side = [&](int step) { return at[step - across] + 2 * at[step] + at[step + across]; };
        return side(-along) - side(along);
    };
    const Vec2 outward(slope(1, stride), slope(stride, 1));
    if (outward == Vec2(0)) {
        return {};
    }
    const Vec2 normal = glm::normalize(outward);
    const Vec2 offset = normal * DepthOf(static_cast<float>(value) / Full, normal);
    return {offset.x, offset.y};
}

/// Hands the nearest edge points on, row by row: downward for a direction of 1 and upward for -1.
void Sweep(std::vector<Offset>& offsets, int width, int height, int direction) {
    const auto consider = [width](Offset* at, int dx, int dy) {
        const Offset& neighbour = at[dy * width + dx];
        const Offset candidate{neighbour.x + static_cast<float>(dx), neighbour.y + static_cast<float>(dy)};
        if (candidate.Squared() < at->Squared()) {
            *at = candidate;
        }
    };
    for (std::ptrdiff_t step = 1; step < height; ++step) {
        Offset* row = offsets.data() + (direction > 0 ? step : height - 1 - step) * width;
        for (int x = 1; x < width - 1; ++x) {
            consider(row + x, -1, -direction);
            consider(row + x, 0, -direction);
            consider(row + x, 1, -direction);
            consider(row + x, -1, 0);
        }
        for (int x = width - 2; x >= 0; --x) {
            consider(row + x, 1, 0);
        }
    }
}

}  // namespace

void DistanceField::MeasureFromCoverage() {
    std::vector<Offset> offsets(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        offsets[i] = EdgeAt(&pixels[i], width);
    }
    Sweep(offsets, width, height, 1);
    Sweep(offsets, width, height, -1);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float distance = std::sqrt(offsets[i].Squared()) / (2 * Spread);
        pixels[i] =
            static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + (pixels[i] >= Half ? distance : -distance)) * Full));
    }
}

}  // namespace Cordial

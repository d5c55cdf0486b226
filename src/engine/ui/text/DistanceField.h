#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace Cordial {

/// A glyph's signed distances to its edge, from which it is drawn sharp at any size.
struct DistanceField {
    static constexpr int PixelsPerEm = 72;
    static constexpr int Spread = 16;  ///< Pixels either side of the edge; it bounds an outline's width.

    int width = 0;
    int height = 0;
    Rect box;                          ///< In ems, from the pen.
    std::vector<std::uint8_t> pixels;  ///< Top row first; 128 is the edge and more is inside.

    /// Turns the pixels from coverage into distances. The outermost ones must be empty.
    void MeasureFromCoverage();
};

}  // namespace Cordial

/*
 * Measures the screen, works out its usable areas and matches it against a table of known phones
 * and tablets. Size, density and insets are read from the host on each call, while the table is
 * kept in Runtime. Model lookups go through FindModel, which falls back to the table's first
 * entry.
 */
#include "framework/device/ScreenUtility.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::ScreenUtility {
namespace {

// Compared with the longer side in pixels, so a screen of 480 by 800 reaches it.
constexpr int ShortestTabletSide = 800;

glm::ivec2 ScreenSize() {
    return {Runtime::Host().screen.width, Runtime::Host().screen.height};
}

/// The notch and the home bar are in pixels.
Model Describe(Size size, std::string name, glm::ivec2 resolution, float inch, int notch, int homeBar) {
    // The corners are minimum and maximum. A resolution of 1125 by 2436 with 132 and 102 gives (0,
    // 102) to (1125, 2304) upright. On its side the notch is taken off both ends, giving (132,
    // 102) to (2304, 1125).
    const Rect portrait{{0, homeBar}, {resolution.x, resolution.y - notch}};
    const Rect landscape{{notch, homeBar}, {resolution.y - notch, resolution.x}};
    return {size, inch, std::move(name), resolution, portrait, landscape};
}

// The undefined model must stay first, since failed lookups return the front entry. Its areas are
// the whole screen as measured when the table is built.
struct ModelTable {
    using enum Size;

    std::vector<Model> models{
        {Undefined, 0, "Undefined", {}, GetScreenArea(), GetScreenArea()},
        Describe(iPhone_X_XS_11Pro_12mini_13mini,
                 "iPhone X / iPhone XS / iPhone 11 Pro / iPhone 12 mini / iPhone 13 mini", {1125, 2436}, 5.8f, 132,
                 102),
        Describe(iPhone_XR_11, "iPhone XR / iPhone 11", {828, 1792}, 6.1f, 96, 68),
        Describe(iPhone_XSMax_11ProMax, "iPhone XS Max / iPhone 11 Pro Max", {1242, 2688}, 6.5f, 132, 102),
        Describe(iPhone_12_12Pro_13_13Pro_14, "iPhone 12 / iPhone 12 Pro / iPhone 13 / iPhone 13 Pro / iPhone 14",
                 {1170, 2532}, 6.1f, 141, 102),
        Describe(iPhone_12ProMax_13ProMax_14Plus, "iPhone 12 Pro Max / iPhone 13 Pro Max / iPhone 14 Plus",
                 {1284, 2778}, 6.7f, 141, 102),
        Describe(iPhone_14ProMax, "iPhone 14 Pro Max", {1290, 2796}, 6.7f, 177, 102),
        Describe(iPad_Pro110, "iPad Pro 11.0\"", {1668, 2388}, 11, 0, 40),
        Describe(iPad_Pro129, "iPad Pro 12.9\"", {2048, 2732}, 12.9f, 0, 40),
    };
};

template <class Test>
const Model& FindModel(Test test) {
    const auto found = std::ranges::find_if(Models(), test);
    return found == Models().end() ? Models().front() : *found;
}

}  // namespace

ScreenFormat GetScreenFormat() {
    const glm::ivec2 size = ScreenSize();
    if (size.x == size.y) {
        return ScreenFormat::Square;
    }
    return size.x < size.y ? ScreenFormat::Portrait : ScreenFormat::Landscape;
}

bool IsPortrait() {
    return GetScreenFormat() == ScreenFormat::Portrait;
}

bool IsLandscape() {
    return GetScreenFormat() == ScreenFormat::Landscape;
}

bool IsSquare() {
    return GetScreenFormat() == ScreenFormat::Square;
}

Rect GetScreenArea() {
    return {{}, ScreenSize()};
}

Rect GetSafeArea(bool /*simulates*/) {
    const Platform::Screen::Insets& insets = Runtime::Host().screen.safeInsets;
    return {{insets.left, insets.bottom}, ScreenSize() - glm::ivec2(insets.right, insets.top)};
}

// The smaller margin on each axis is used on both sides. A screen of 1000 by 2000 with 100 off the
// bottom and 50 off the top has a safe area from 100 to 1950; around the centre at 1000 that
// leaves 900 each way, so 100 to 1900.
Rect GetSafestArea(bool simulates) {
    const Rect safe = GetSafeArea(simulates);
    const Vec2 center = GetScreenArea().Center();
    const Vec2 half = glm::min(center - safe.min, safe.max - center);
    return {center - half, center + half};
}

const std::vector<Model>& Models() {
    return Runtime::Get<ModelTable>().models;
}

const Model& GetModels() {
    const glm::ivec2 size = ScreenSize();
    // Sorting the sides makes 2436 by 1125 find the entry for 1125 by 2436. Nothing but the
    // resolution is compared.
    const glm::ivec2 upright(std::min(size.x, size.y), std::max(size.x, size.y));
    return FindModel([upright](const Model& model) { return model.Resolution == upright; });
}

const Model& GetModel(Size size) {
    return FindModel([size](const Model& model) { return model.size == size; });
}

std::vector<Model> GetNotchedIosModels() {
    std::vector<Model> notched;
    // The test is a range of Size values, so a new notched phone must be numbered between the two
    // family starts.
    std::ranges::copy_if(Models(), std::back_inserter(notched), &Model::IsNotchedIphone);
    return notched;
}

bool IsNotchedIphoneModel() {
    // A resolution that is not in the table yields the undefined model, and so false.
    return GetModels().IsNotchedIphone();
}

bool IsHigherIPhoneXResolution() {
    return IsNotchedIphoneModel();
}

float GetDisplayInchSize() {
    const float dpi = Runtime::Host().screen.dpi;
    // A density of 0 is replaced by 1 to avoid dividing by zero; the result is then the diagonal
    // in pixels.
    return glm::length(Vec2(ScreenSize())) / (dpi > 0 ? dpi : 1);
}

bool IsTablet(float threshold) {
    // A screen of 1536 by 2048 at 264 dpi has a diagonal of 2560 pixels, or about 9.7 inches, and
    // passes the default threshold.
    return std::max(ScreenSize().x, ScreenSize().y) >= ShortestTabletSide &&
           Runtime::Host().device.system != Platform::OperatingSystem::Other && GetDisplayInchSize() >= threshold;
}

}  // namespace Cordial::RoverAvizuv::ScreenUtility

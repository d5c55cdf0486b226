/*
 * Loads a PNG as one finished texture, or keeps an SVG's text and rasterises it on request. Size,
 * border and pivot of an SVG come from a plain text search in its root tag. The rasterised
 * textures are cached in mutable maps, by scale step for TextureAt and by tiling for
 * SurfaceTexture, so const calls can add to the object.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <charconv>

namespace Cordial {

namespace {

constexpr float LargestSide = 2048;  ///< In pixels; every OpenGL ES 3 driver takes this much.
// This floor also keeps the logarithm in TextureAt finite when the scale is 0.
constexpr float SmallestSide = 8;

std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos || (svg.find("</svg>", start) == std::string_view::npos)) {
        throw std::runtime_error("expected an <svg> element with its closing tag");
    }
    // The closing tag required above guarantees that a `>` is found. The result is a view into
    // `svg`, which must outlive it.
    return svg.substr(start, svg.find('>', start) - start);
}

/// The numbers that an attribute of the tag starts with; none when it is absent.
std::vector<float> Numbers(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    // A match counts only after white space, so `stroke-width=` is not taken for `width=`.
    // Starting at 1 keeps `tag[at - 1]` inside the tag.
    do {
        at = tag.find(fmt::format("{}=", name), at + 1);
    } while (at != std::string_view::npos && std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0);

    std::vector<float> numbers;
    while (at != std::string_view::npos) {
        // The first round skips the name, the equals sign and the quote: 7 characters for
        // `width="`. Later rounds skip separators, so `0 0 32,16` gives four numbers, and the
        // closing quote or a unit such as `px` ends the loop.
        at = tag.find_first_not_of(" ,", numbers.empty() ? at + name.size() + 2 : at);
        const std::string_view rest = tag.substr(std::min(at, tag.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) {
            break;
        }
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - tag.data());
    }
    return numbers;
}

Vec2 ReadSize(std::string_view tag) {
    const std::vector<float> width = Numbers(tag, "width");
    const std::vector<float> height = Numbers(tag, "height");
    const std::vector<float> box = Numbers(tag, "viewBox");
    const Vec2 size = !width.empty() && !height.empty() ? Vec2(width[0], height[0])
                      : box.size() == 4                 ? Vec2(box[2], box[3])
                                                        : Vec2();
    // Written as a negation so that NaN, which from_chars can parse, fails as well.
    if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x * size.y))) {
        throw std::runtime_error("<svg> needs a width and a height, or a viewBox");
    }
    return size;
}

Sprite::Border ReadBorder(std::string_view tag) {
    const std::vector<float> sides = Numbers(tag, "data-border");
    switch (sides.size()) {
    case 0: return {};
    case 1: return {sides[0], sides[0], sides[0], sides[0]};
    case 4: return {sides[0], sides[1], sides[2], sides[3]};
    default: throw std::runtime_error("data-border takes one number, or four: left, top, right, bottom");
    }
}

}  // namespace

Sprite::Sprite(AssetFile file) {
    if (file.extension == ".png") {
        size = (textures[0] = Texture::FromPng(file.bytes))->Size();
        return;
    }
    // The text moves into the member before it is searched, because `tag` is a view into it.
    svg = std::move(file.bytes);
    const std::string_view tag = RootTag(svg);
    size = ReadSize(tag);
    border = ReadBorder(tag);
    if (const std::vector<float> point = Numbers(tag, "data-pivot"); point.size() == 2) {
        pivot = {point[0], point[1]};
    }
}

// Members initialise in the order of their declaration, so `size` reads the texture before
// `textures` takes the pointer over. Declaring them the other way round would read through a null
// pointer.
Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit)
    : pivot(pivot), pixelsPerUnit(pixelsPerUnit), size(texture->Size()), textures{{0, std::move(texture)}} {}

const std::shared_ptr<Texture>& Sprite::TextureAt(float scale) const {
    if (svg.empty()) {
        return textures.begin()->second;
    }
    constexpr float Slack = 0.05f;  // A scale a hair above a step is not worth the next one.
    const float longSide = std::max(size.x, size.y);
    const float pixels = std::clamp(scale > 0 ? longSide * scale : 0, SmallestSide, LargestSide);
    // Steps are half-doublings, rounded up: a drawing 100 units long at scale 3 gives 2 * log2(3)
    // = 3.17, hence step 4, which is scale 4 and 400 pixels.
    const int step = Saturate<int>(std::ceil(2 * std::log2(pixels / longSide) - Slack));

    auto found = textures.lower_bound(step);
    // A cached texture one step larger, about 1.4 times, is near enough to be used instead of
    // rasterising again.
    if (found == textures.end() || found->first > step + 1) {
        // Rounding up can overshoot the limit: 300 units at step 6 would be 2400 pixels, so the
        // scale is cut to give 2048.
        const float stepScale = std::min(std::exp2(static_cast<float>(step) / 2), LargestSide / longSide);
        const glm::ivec2 whole(glm::max(glm::round(size * stepScale), 1.0f));
        found = textures.emplace(step, Texture::FromSvg(svg, whole.x, whole.y)).first;
    }
    // Map entries do not move, so this reference stays valid when other steps are added.
    return found->second;
}

const Texture& Sprite::SurfaceTexture(bool isTiled) const {
    if (svg.empty()) {
        return *TextureAt();
    }
    // The first request creates a null entry, which is filled below; if rasterising throws, it
    // stays null and the next call tries again.
    std::shared_ptr<Texture>& texture = surfaceTextures[isTiled];
    if (!texture) {
        const glm::ivec2 whole(
            glm::max(glm::round(size * std::min(1.0f, LargestSide / std::max(size.x, size.y))), 1.0f));
        texture =
            Texture::FromSvg(svg, whole.x, whole.y, isTiled ? Texture::Sampling::Tiled : Texture::Sampling::Distant);
    }
    return *texture;
}

}  // namespace Cordial

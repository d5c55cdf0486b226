/*
 * Reads the shared swatches into finishes and looks colours up in them, leaving the shade open and
 * also the gloss and glow that a swatch omits, so Finish::Within can fill them from outside.
 */
#include "engine/render/models/Palette.h"

#include "engine/assets/Fields.h"

namespace Cordial {

namespace {

struct Swatch {
    Color color;
    std::optional<float> gloss;
    std::optional<float> glow;

    void Describe(Fields& fields) { fields.Require("color", color).Add("gloss", gloss).Add("glow", glow); }
};

}  // namespace

Palette::Palette(const Json& json) {
    std::map<std::string, Swatch> swatches;
    FromJson(json, swatches);
    for (const auto& [name, swatch] : swatches) {
        finishes[name] = {.coat = swatch.color, .gloss = swatch.gloss, .glow = swatch.glow};
    }
}

Finish Palette::Resolve(const std::string& color) {
    // A literal is tried first, so it needs no palette, and a name that parses as a colour is
    // never looked up.
    if (const std::optional<Color> literal = Color::Parse(color)) {
        return {.coat = *literal};
    }
    const AssetRef<Palette> palette = Assets::Load<Palette>("Settings/Palette");
    const auto found = palette->finishes.find(color);
    if (found == palette->finishes.end()) {
        throw FieldError(fmt::format("color: \"{}\" is neither #RRGGBB nor a name in {}", color, palette->Name()));
    }
    return found->second;
}

}  // namespace Cordial

#pragma once

#include "engine/assets/Assets.h"

#include <unordered_map>

namespace Cordial {

class Typeface;

/// How a font shows one character.
struct Glyph {
    const Typeface* face = nullptr;  ///< Null only on a machine without fonts.
    unsigned index = 0;
    float advance = 0;  ///< In ems.
    float weight = 0;
};

/// Installed typefaces in order of preference. Each is opened only when those before it lack a character, and any
/// other on the machine is the last resort.
class Font : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The one for the device's language.
    static AssetRef<Font> Default();

    const Glyph& GlyphOf(char32_t character) const;

private:
    struct Face {
        std::string name;  ///< As fontconfig knows it.
        float weight = 0;  ///< Ems added on every side of a stroke.

        void Describe(Fields& fields);
    };

    Glyph Choose(char32_t character) const;

    std::vector<Face> faces;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace Cordial

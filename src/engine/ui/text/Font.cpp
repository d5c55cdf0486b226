/*
 * Resolves a character to a typeface and a glyph index by trying the listed faces in order, then
 * whatever else the machine offers. The choice is kept in `glyphs`, so a font searches once per
 * character. That map never moves its elements, which lets layouts point at a `Glyph` while others
 * are added.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/text/Typeface.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

Glyph GlyphIn(const Typeface* face, char32_t character, float weight) {
    if (!face) {
        return {};
    }
    const unsigned index = face->IndexOf(character);
    // An advance of 0.6 with a weight of 0.02 makes 0.62.
    return {face, index, face->Advance(index) + weight, weight};
}

}  // namespace

void Font::Face::Describe(Fields& fields) {
    fields.Require("name", name).Add("weight", weight);
}

void Font::Describe(Fields& fields) {
    fields.Require("faces", faces);
}

void Font::Check() const {
    if (faces.empty()) {
        throw FieldError("faces: a font needs at least one");
    }
}

AssetRef<Font> Font::Default() {
    // Japanese and Chinese write many of the same characters differently.
    return Assets::Load<Font>(Runtime::Host().device.Language() == "ja" ? "Fonts/Japanese" : "Fonts/Default");
}

const Glyph& Font::GlyphOf(char32_t character) const {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        entry->second = Choose(character);
    }
    return entry->second;
}

Glyph Font::Choose(char32_t character) const {
    auto& library = Runtime::Get<TypefaceLibrary>();
    for (const Face& face : faces) {
        const Glyph glyph = GlyphIn(library.Named(face.name), character, face.weight);
        if (glyph.index != 0) {
            return glyph;
        }
    }
    // The last resort gets no added weight. If nothing covers the character, the first listed face
    // shows its own missing glyph, index 0; `Check` refuses an empty list.
    const Typeface* other = library.Covering(character);
    return GlyphIn(other ? other : library.Named(faces.front().name), character, 0);
}

}  // namespace Cordial

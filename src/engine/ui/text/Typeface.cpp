/*
 * Finds font files through fontconfig and reads them through FreeType. `TypefaceLibrary` turns a
 * name into a file with `BestMatch` and opens it with `Open`; the resulting `Typeface` gives
 * indices, advances and distance fields. `byFile` owns the faces while `byName` only points at
 * them, so several names can share one. Failures are remembered as null in both maps and not tried
 * again.
 */
#include "engine/ui/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Cordial {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct FontFile {
    std::string path;
    int index = 0;
};

std::optional<FontFile> BestMatch(const std::string& name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) {
        return std::nullopt;
    }
    // Fontconfig expects both substitutions before a match; they apply the machine's rules and
    // fill in what the name leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    // Copied because the string belongs to `match`, which is freed on return.
    FontFile file{reinterpret_cast<const char*>(path)};
    // The index stays 0 if the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace

// Takes ownership of the face, which the destructor closes.
Typeface::Typeface(FT_FaceRec_* face) : face(face) {
    FT_Set_Pixel_Sizes(face, 0, DistanceField::PixelsPerEm);
}

Typeface::~Typeface() {
    FT_Done_Face(face);
}

unsigned Typeface::IndexOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float Typeface::Advance(unsigned index) const {
    FT_Fixed advance = 0;
    // Unscaled font units, so 500 in a face of 1000 units per em gives 0.5, whatever the pixel
    // size.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

DistanceField Typeface::Render(unsigned index) const {
    // A reference to the face's one glyph slot, which the load below fills. The next load
    // overwrites it, so the ink is copied out.
    const FT_Bitmap& ink = face->glyph->bitmap;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 || ink.width == 0) {
        return {};
    }

    constexpr int Spread = DistanceField::Spread;
    constexpr float Em = DistanceField::PixelsPerEm;
    // Ink of 40 by 60 pixels becomes a field of 72 by 92. The margin gives distances outside the
    // ink room and leaves the outermost pixels empty, as `MeasureFromCoverage` requires.
    DistanceField field{static_cast<int>(ink.width) + 2 * Spread, static_cast<int>(ink.rows) + 2 * Spread};
    // The bottom left, relative to the pen. With the ink's top at 50 and a field 92 high, y is 50
    // + 16 - 92 = -26: 10 of descent and 16 of margin.
    const Vec2 corner(face->glyph->bitmap_left - Spread, face->glyph->bitmap_top + Spread - field.height);
    field.box = {corner / Em, (corner + Vec2(field.width, field.height)) / Em};
    field.pixels.resize(static_cast<std::size_t>(field.width) * field.height);
    for (std::ptrdiff_t row = 0; row < ink.rows; ++row) {
        // FreeType's rows lie `pitch` bytes apart, which can be more than the width.
        std::copy_n(ink.buffer + row * ink.pitch, ink.width, &field.pixels[(row + Spread) * field.width + Spread]);
    }
    field.MeasureFromCoverage();
    return field;
}

TypefaceLibrary::TypefaceLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
}

TypefaceLibrary::~TypefaceLibrary() {
    // The faces must go first, as FreeType closes any that are left and their destructors would
    // then close them again.
    byFile.clear();
    FT_Done_FreeType(library);
}

const Typeface* TypefaceLibrary::Named(const std::string& name) {
    const auto [entry, isNew] = byName.try_emplace(name, nullptr);
    if (isNew) {
        const std::optional<FontFile> file = BestMatch(name + ":scalable=true");
        entry->second = file ? Open(file->path, file->index) : nullptr;
    }
    return entry->second;
}

const Typeface* TypefaceLibrary::Covering(char32_t character) {
    const Typeface* face = Named(fmt::format("sans:bold:charset={:x}", static_cast<std::uint32_t>(character)));
    // Fontconfig returns its closest match even if that lacks the character, so the face itself is
    // asked.
    return face && face->IndexOf(character) != 0 ? face : nullptr;
}

const Typeface* TypefaceLibrary::Open(const std::string& file, int index) {
    const auto [entry, isNew] = byFile.try_emplace({file, index});
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(library, file.c_str(), index, &face) == 0) {
        // A match may still be a bitmap font despite the request for a scalable one, and that has
        // no outlines to render.
        if (FT_IS_SCALABLE(face)) {
            entry->second = std::make_unique<Typeface>(face);
        } else {
            FT_Done_Face(face);
        }
    }
    return entry->second.get();
}

}  // namespace Cordial

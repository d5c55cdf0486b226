#pragma once

#include "engine/ui/text/DistanceField.h"

#include <map>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Cordial {

/// One open font file.
class Typeface {
public:
    explicit Typeface(FT_FaceRec_* face);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// 0 when the face lacks the character.
    unsigned IndexOf(char32_t character) const;
    /// In ems.
    float Advance(unsigned index) const;
    DistanceField Render(unsigned index) const;

private:
    FT_FaceRec_* face;
};

/// Finds installed typefaces and opens each once, when it is first asked for.
class TypefaceLibrary {
public:
    TypefaceLibrary();
    ~TypefaceLibrary();
    TypefaceLibrary(const TypefaceLibrary&) = delete;
    TypefaceLibrary& operator=(const TypefaceLibrary&) = delete;

    /// The closest match to a name such as "Quicksand:bold"; null only on a machine without fonts.
    const Typeface* Named(const std::string& name);
    /// The closest match that has the character, or null.
    const Typeface* Covering(char32_t character);

private:
    const Typeface* Open(const std::string& file, int index);

    FT_LibraryRec_* library = nullptr;
    std::map<std::string, const Typeface*> byName;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> byFile;
};

}  // namespace Cordial

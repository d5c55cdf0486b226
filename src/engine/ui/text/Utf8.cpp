/*
 * Walks UTF-8 with fontconfig's decoder; `Length` and `PopBack` step with `Next`, so they agree
 * with it on what one character is.
 */
#include "engine/ui/text/Utf8.h"

#include <fontconfig/fontconfig.h>

namespace Cordial::Utf8 {

char32_t Next(std::string_view text, std::size_t& offset) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + offset), &character,
                                    static_cast<int>(text.size() - offset));
    // A failed read gives no positive length. Moving on by one byte regardless keeps the loops
    // below from standing still.
    offset += static_cast<std::size_t>(std::max(length, 1));
    return length > 0 ? character : Replacement;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); Next(text, offset)) {
        ++length;
    }
    return length;
}

void PopBack(std::string& text) {
    // Remains 0 for a text of one character or none, which leaves it empty.
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size(); Next(text, offset)) {
        last = offset;
    }
    text.resize(last);
}

}  // namespace Cordial::Utf8

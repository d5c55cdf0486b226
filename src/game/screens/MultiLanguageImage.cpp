/*
 * Switches listed objects on or off by comparing their language with the current one, on waking
 * and at each Refresh call.
 */
#include "game/screens/MultiLanguageImage.h"

#include "engine/assets/Fields.h"
#include "game/screens/LanguageTranslater.h"

namespace Cordial {

REGISTER_COMPONENT(MultiLanguageImage);

void MultiLanguageImage::Element::Describe(Fields& fields) {
    fields.Require("Lang", Lang).Require("Image", Image);
}

void MultiLanguageImage::Describe(Fields& fields) {
    fields.Add("elements", elements);
}

void MultiLanguageImage::Refresh() {
    for (const Element& element : elements) {
        // Entries may share a language and then show together; without a match all are hidden.
        element.Image->SetActive(element.Lang == LanguageTranslater::GetLang());
    }
}

}  // namespace Cordial

/*
 * Writes the translated word for wordId into a Text on waking and whenever ChangeText picks
 * another id; both go through Refresh.
 */
#include "game/screens/MultLanguageText.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace Cordial {

REGISTER_COMPONENT(MultLanguageText);

void MultLanguageText::Describe(Fields& fields) {
    fields.Require("wordId", wordId).Add("text", text);
}

void MultLanguageText::Refresh() {
    // Comes before the font, because SetText is what looks up a text that has not been set.
    SetText(LanguageTranslater::Instance()->GetText(wordId));
    if (text) {
        text->font = LanguageTranslater::Instance()->GetFont();
    }
}

void MultLanguageText::SetText(std::string message) {
    if (!text) {
        text = GetComponent<Text>();
    }
    if (text) {
        text->text = std::move(message);
    }
}

void MultLanguageText::ChangeText(LanguageTranslater::WordId id) {
    wordId = id;
    Refresh();
}

}  // namespace Cordial

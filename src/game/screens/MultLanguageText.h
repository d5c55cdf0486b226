#pragma once

#include "game/screens/LanguageTranslater.h"

namespace Cordial {

class Text;

/// Fills a text with a word of the table, in the device's language and font.
class MultLanguageText : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Refresh(); }

    void Refresh();
    void SetText(std::string message);
    void ChangeText(LanguageTranslater::WordId id);

private:
    LanguageTranslater::WordId wordId{};
    Ref<Text> text;  ///< The one on its own object, unless another is authored.
};

}  // namespace Cordial

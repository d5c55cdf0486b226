#pragma once

#include "engine/scene/Component.h"
#include "game/screens/SystemLanguage.h"

namespace Cordial {

/// Of several objects, shows only those made for the language of the screens.
class MultiLanguageImage : public Component {
public:
    struct Element {
        SystemLanguage Lang = SystemLanguage::English;
        Ref<SceneObject> Image;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override { Refresh(); }

    void Refresh();

private:
    std::vector<Element> elements;
};

}  // namespace Cordial

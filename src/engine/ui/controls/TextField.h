#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Cordial {

/// One line to type in. A click gives it the keyboard; the return key or a touch elsewhere takes that away. Its colour
/// is the caret's.
class TextField : public Graphic, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { isFocused = false; }
    void Paint(Painter& painter) const override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override;

    const std::string& Value() const { return label->text; }
    void SetValue(std::string value) { label->text = std::move(value); }
    bool IsFocused() const { return isFocused; }

    Event<const std::string&> onEndEdit;
    int characterLimit = 64;

private:
    void Type(std::string_view typed);
    void EndEdit();

    Ref<Text> label;
    bool isFocused = false;
};

}  // namespace Cordial

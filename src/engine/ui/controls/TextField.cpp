/*
 * Gives a clicked field the typed characters until a line break or a touch outside it ends the
 * edit. The label's text is itself the value: Type changes it in place, and Paint sets the caret
 * behind its last glyph. EndEdit drops the focus and raises the event, while disabling the field
 * drops the focus silently.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Utf8.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

constexpr float CaretWidth = 5;
constexpr int BlinkTicks = 30;

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Require("label", label).Add("characterLimit", characterLimit);
}

void TextField::Update() {
    if (!isFocused) {
        return;
    }
    const Platform::Input& input = Runtime::Host().input;
    const auto& touch = input.CurrentTouch();
    if (touch && touch->phase == Platform::TouchPhase::Began && !Rectangle().ContainsScreenPoint(touch->position)) {
        EndEdit();
    }
    // After a touch elsewhere this does nothing, as Type stops once the focus is gone.
    Type(input.TypedText());
}

void TextField::Paint(Painter& painter) const {
    // The caret shows for 30 ticks and hides for the next 30.
    if (!isFocused || !label || Time::Tick() / BlinkTicks % 2 != 0) {
        return;
    }
    const Rect& line = label->Rectangle().LocalRect();
    const std::vector<PlacedGlyph>& glyphs = label->Layout().glyphs;
    // Without glyphs the caret stands where the alignment would start them: a fraction of 0.5
    // gives the middle of the line.
    const float end =
        glyphs.empty() ? Lerp(line.min.x, line.max.x, Fractions(label->alignment).x) : glyphs.back().box.max.x;
    // The label may be placed apart from the field, so the point goes through world space into the
    // field's own. Its centre lies 5 past the text, which leaves a gap of 2.5.
    const Vec2 middle = Owner().ToLocal(label->Owner().ToWorld({end + CaretWidth, line.Center().y, 0}));
    const Vec2 half = Vec2(CaretWidth, label->fontSize) / 2.0f;
    painter.DrawBox({.rect = {middle - half, middle + half}, .radius = CaretWidth, .top = color, .bottom = color});
}

void TextField::OnPointerClick(const PointerEvent&) {
    isFocused = true;
}

bool TextField::AcceptsClicks() const {
    return CanvasGroup::AllowsInteraction(Owner());
}

void TextField::Type(std::string_view typed) {
    // Whatever was typed after a line break in the same tick is dropped with the focus.
    for (std::size_t offset = 0; isFocused && offset < typed.size();) {
        const std::size_t start = offset;
        const char32_t character = Utf8::Next(typed, offset);
        if (character == U'\n') {
            EndEdit();
        } else if (character == U'\b') {
            Utf8::PopBack(label->text);
        } else if (character >= U' ' && std::cmp_less(Utf8::Length(label->text), characterLimit)) {
            // Copies all the bytes of one character, which Next has just stepped over. The limit
            // counts characters, not bytes, and other control characters are ignored.
            label->text += typed.substr(start, offset - start);
        }
    }
}

void TextField::EndEdit() {
    // Cleared first, so that listeners find the field without focus.
    isFocused = false;
    onEndEdit.Invoke(Value());
}

}  // namespace Cordial

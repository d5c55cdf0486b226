/*
 * Turns a press into a brief sinking and rising, and a click into an event. The pointer handlers
 * store only the state, the time and the depth at the last change; Depth works out the present
 * depth from these, and Affect applies it to the inherited tint and warp. The animation therefore
 * needs no update of its own.
 */
#include "engine/ui/controls/Button.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiState.h"

namespace Cordial {
namespace {

constexpr float SinkSeconds = 0.05f;
constexpr float RiseSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::ColorBlock::Describe(Fields& fields) {
    fields.Add("normal", normal).Add("pressed", pressed).Add("disabled", disabled);
}

void Button::Describe(Fields& fields) {
    fields.Add("interactable", interactable).Add("targetGraphic", targetGraphic).Add("colors", colors);
    fields.Add("tintsWhenDisabled", tintsWhenDisabled).Add("pressedScale", pressedScale);
}

void Button::OnDisable() {
    // With no press and no depth left, Depth is 0 at once, so a button enabled again starts at
    // rest.
    isPressed = false;
    depthAtChange = 0;
}

void Button::Affect(UiState& state) const {
    const float depth = Depth();
    const bool looksDisabled = !interactable && tintsWhenDisabled;
    state.tint = state.tint * (looksDisabled ? colors.disabled : Lerp(colors.normal, colors.pressed, depth));
    state.isGray = state.isGray || looksDisabled;
    if (depth > 0) {
        const float scale = Lerp(1.0f, pressedScale, depth);
        // The offset keeps the centre in place: with the centre at 200 and a scale of 0.95, 200
        // maps to 190 + 10 = 200, and 300 to 295.
        state.warp = state.warp * Affine{glm::mat2(scale), Rectangle().WorldRect().Center() * (1 - scale)};
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    // A button that does not accept clicks does not sink either.
    SetPressed(AcceptsClicks());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick.Invoke();
}

bool Button::AcceptsClicks() const {
    return interactable && IsEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Button::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : GetComponentInChildren<Graphic>(Search::All);
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changedAt);
    // The clamp ends the motion at either end: 0.06 seconds after a release from 1, the depth is 1
    // - 0.06 / 0.12 = 0.5.
    return Clamp01(depthAtChange + (isPressed ? elapsed / SinkSeconds : -elapsed / RiseSeconds));
}

void Button::SetPressed(bool pressed) {
    // However short the tap, it is seen to rise.
    depthAtChange = isPressed ? 1 : Depth();
    // Must follow the reading of Depth, which still needs the old time and state. A press during
    // the rise thus sinks on from the depth reached.
    changedAt = Time::RealNow();
    isPressed = pressed;
}

}  // namespace Cordial

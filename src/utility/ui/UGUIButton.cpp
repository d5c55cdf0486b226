/*
 * Passes clicks from a Button on to an event of its own, at once or after a press animation.
 * Waking up records the colours of the child parts, which later serve as the base for the enabled
 * and disabled tints. The 3D variant first locks the button and sinks its face, then hands over to
 * the base click and releases the face.
 */
#include "utility/ui/UGUIButton.h"

#include "engine/assets/Fields.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {

namespace {

constexpr float PressSeconds = 0.2f;
constexpr float PressDepth = 15;
constexpr float SinkSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(UGUIButton);
REGISTER_COMPONENT(UGUIButton3D);

void UGUIButton::Describe(Fields& fields) {
    UGUIParts::Describe(fields);
    fields.Add("useAnimation", useAnimation).Add("surfaceImage", surfaceImage).Add("button", button);
}

void UGUIButton::Awake() {
    for (UGUIParts* part : GetComponentsInChildren<UGUIParts>()) {
        // Recorded before the first tint below, so these are the authored colours. Parts added to
        // the button later are not tinted.
        defaultColorDictionary.emplace_back(part, part->GetColor());
    }
    SetInteractable(Interactable());
    GetButton().onClick.AddListener(*this, [this] { OnClick(); });
}

Color UGUIButton::GetColor() const {
    const Graphic* target = GetButton().TargetGraphic();
    return target ? target->color : Colors::White;
}

void UGUIButton::SetColor(const Color& color) {
    if (Graphic* target = GetButton().TargetGraphic()) {
        Recolor(target->color, color);
    }
}

void UGUIButton::SetInteractable(bool interactable) {
    Button& control = GetButton();
    control.interactable = interactable;
    const Color tint = interactable ? control.colors.normal : control.colors.disabled;
    for (const auto& [part, color] : defaultColorDictionary) {
        if (part) {
            // Tints the recorded colour, not the current one, so repeated calls do not darken the
            // part: 0.8 under a tint of 0.5 gives 0.4 every time.
            part->SetColor(color * tint);
        }
    }
}

void UGUIButton::OnClick() {
    if (useAnimation && surfaceImage) {
        StartRoutine(PressAnimation());
    } else {
        OnClickEvent.Invoke();
    }
}

Routine UGUIButton::PressAnimation() {
    // Remembered once, so a press that starts during another still returns to the true rest
    // position and not to a dipped one.
    if (!surfaceStartPos) {
        surfaceStartPos = Vec2(surfaceImage->Owner().LocalPosition());
    }
    const Vec3 rest(*surfaceStartPos, 0);
    co_await QBUtilities::ScalableFloatLerp(PressSeconds, [&](float t) {
        surfaceImage->Owner().SetLocalPosition(Lerp(rest, rest - Axis::Up * PressDepth, Easing::Yoyo(t)));
    });
    OnClickEvent.Invoke();
}

void UGUIButton3D::Describe(Fields& fields) {
    UGUIButton::Describe(fields);
    fields.Require("buttonImage", buttonImage).Require("shadowImage", shadowImage);
}

void UGUIButton3D::Awake() {
    // It is locked for the length of every press, which must not show as a grey flicker.
    GetButton().tintsWhenDisabled = false;
    UGUIButton::Awake();
}

void UGUIButton3D::OnDisable() {
    // Puts the face back and unlocks the button when it is disabled in mid-press, before the
    // routine reaches its own release.
    Release();
}

void UGUIButton3D::OnClick() {
    StartRoutine(Sink());
}

Routine UGUIButton3D::Sink() {
    // Sets the flag directly, since SetInteractable would also tint all the recorded parts.
    GetButton().interactable = false;
    SceneObject& top = buttonImage->Owner();
    restPosition = restPosition.value_or(top.LocalPosition());
    // Down to the shadow and back by anchored positions, which hold when the window changes its shape.
    const Ref<RectTransform> face = buttonImage->Rectangle();
    const Vec2 start = face->AnchoredPosition();
    co_await QBUtilities::UnscalableFloatLerp(SinkSeconds, [&](float t) {
        const Vec2 end = face->AnchoredPositionAt(Vec2(shadowImage->Owner().Position()));
        face->SetAnchoredPosition(Lerp(start, end, Easing::Yoyo(t)));
    });
    UGUIButton::OnClick();
    Release();
}

void UGUIButton3D::Release() {
    // Taking the value out makes a second call do nothing. Without a press under way there is no
    // value, so a button that was disabled on purpose is not enabled here.
    const std::optional<Vec3> rest = std::exchange(restPosition, std::nullopt);
    if (rest && buttonImage) {
        buttonImage->Owner().SetLocalPosition(*rest);
        GetButton().interactable = true;
    }
}

}  // namespace Cordial::QuarryUtilities

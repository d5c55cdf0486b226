/*
 * Turns a pointer click into a registered action, directly or when the dip of the face has
 * finished. Showing and hiding switch the images and the group's alpha, not the object itself. A
 * one-shot button stops receiving clicks after the first.
 */
#include "utility/wicker/ButtonParts.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace Cordial::Wicker {

namespace {

constexpr float PressSeconds = 0.2f;
constexpr Vec2 PressOffset{0, -15};

}  // namespace

REGISTER_COMPONENT(ButtonParts);

void ButtonParts::Describe(Fields& fields) {
    ImageParts::Describe(fields);
    fields.Add("buttonImage", buttonImage).Add("shadowImage", shadowImage);
    fields.Add("isOnlyOnce", isOnlyOnce).Add("useAniamtion", useAniamtion);
}

void ButtonParts::Awake() {
    // First, so that hiding on wake-up reaches the group too.
    canvas = GetComponentInChildren<CanvasGroup>();
    ImageParts::Awake();
}

void ButtonParts::SetShown(bool isShown) {
    MyImage().SetEnabled(isShown);
    if (buttonImage) {
        buttonImage->MyImage().SetEnabled(isShown);
    }
    if (canvas) {
        canvas->alpha = isShown ? 1 : 0;
    }
}

void ButtonParts::OnPointerClick(const PointerEvent& /*event*/) {
    if (useAniamtion && buttonImage) {
        PlayAnimation();
    } else {
        OnClick();
    }
    // On the direct path the action has already run by now, so for a one-shot button an Enable
    // call inside that action does not last.
    if (isOnlyOnce) {
        UpdateRaycastTarget(false);
    }
}

void ButtonParts::PlayAnimation() {
    // Remembered at the first press only, so a click during a dip starts from the rest position
    // again and the face does not creep downwards.
    if (!initialUpPos) {
        initialUpPos = buttonImage->MyAnchoredPos();
    }
    const auto click = [self = Ref<ButtonParts>(this)] { self->OnClick(); };
    buttonImage->MovePosition(*initialUpPos, *initialUpPos + PressOffset, PressSeconds, click);
}

void ButtonParts::OnClick() {
    // A copy, since the action may register another.
    if (const Action<> action = onClickAction) {
        action();
    }
}

void ButtonParts::EnableOnlyOnce() {
    isOnlyOnce = true;
    UpdateRaycastTarget(true);
}

void ButtonParts::ChangeColor(const Color& mainColor, const Color& shadowColor) {
    buttonImage->ChangeColor(mainColor);
    // The shadow may be missing, but the face must be assigned before its colour is changed.
    if (shadowImage) {
        shadowImage->ChangeColor(shadowColor);
    }
}

void ButtonParts::ChangeSentence(std::string sentence) {
    Ref<Text>(buttonImage->GetComponentInChildren<Text>(Search::All))->text = std::move(sentence);
}

}  // namespace Cordial::Wicker

#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "utility/wicker/ImageParts.h"

namespace Cordial::Wicker {

/// An image that is clicked. Its face dips along the face's own movement curve, which should end at 0 to rise again.
class ButtonParts : public ImageParts, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void OnPointerClick(const PointerEvent& event) override;

    virtual void PlayAnimation();
    virtual void OnClick();
    virtual void Ignore() { UpdateRaycastTarget(false); }
    virtual void Enable() { UpdateRaycastTarget(true); }
    void EnableOnlyOnce();
    /// Replaces the click action.
    void ResistEvent(Action<> action) { onClickAction = std::move(action); }

    using ImageParts::ChangeColor;
    void ChangeColor(const Color& color) override { buttonImage->ChangeColor(color); }
    void ChangeColor(const Color& mainColor, const Color& shadowColor);
    void ChangeSentence(std::string sentence);

private:
    void SetShown(bool isShown);

    Ref<ImageParts> buttonImage;
    Ref<ImageParts> shadowImage;
    bool isOnlyOnce = false;
    bool useAniamtion = true;
    Action<> onClickAction;
    Ref<CanvasGroup> canvas;
    std::optional<Vec2> initialUpPos;
};

}  // namespace Cordial::Wicker

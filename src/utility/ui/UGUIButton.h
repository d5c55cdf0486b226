#pragma once

#include "engine/ui/controls/Button.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial::QuarryUtilities {

/// The part for a Button: it tints its parts while disabled, and may dip its face before it reports a click.
class UGUIButton : public UGUIParts {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    virtual void OnClick();

    Button& GetButton() const { return Wrapped(button); }
    Color GetColor() const override;
    void SetColor(const Color& color) override;
    bool Interactable() const { return GetButton().interactable; }
    void SetInteractable(bool interactable);

    ListenerId AddListener(const Object& listener, Action<> action) {
        return OnClickEvent.AddListener(listener, std::move(action));
    }

    Event<> OnClickEvent;

private:
    Routine PressAnimation();

    bool useAnimation = false;
    Ref<UGUIImage> surfaceImage;
    std::optional<Vec2> surfaceStartPos;
    mutable Ref<Button> button;
    std::vector<std::pair<Ref<UGUIParts>, Color>> defaultColorDictionary;
};

/// A button whose top sinks onto its shadow and rises again, even while the game is paused.
class UGUIButton3D : public UGUIButton {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnClick() override;

private:
    Routine Sink();
    void Release();

    Ref<UGUIImage> buttonImage;
    Ref<UGUIImage> shadowImage;
    std::optional<Vec3> restPosition;  ///< Local; set only while the top moves.
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "utility/ui/UGUIButton.h"

namespace Cordial {

/// An on/off switch with a sliding knob. It is authored as it looks when on.
class ToggleSwitch : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { Initialize(); }
    void OnDisable() override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void Initialize();
    void Refresh();
    void ChangeStateAnimation();

    Event<bool> OnValueChanged;

private:
    Routine Slide();
    Vec2 KnobPosition() const { return isOn ? selectedCirclePosition : unSelectedCirclePosition; }

    Ref<QuarryUtilities::UGUIButton> button;
    bool isOn = true;
    Ref<QuarryUtilities::UGUIImage> circle;  ///< The knob.
    Ref<QuarryUtilities::UGUIImage> bg;      ///< The track, which shows the two colours.
    Ref<RectTransform> unselectCirclePositionTransform;
    Color selectedCircleColor;
    Color unSelectedCircleColor = Colors::Red;
    Vec2 selectedCirclePosition{};
    Vec2 unSelectedCirclePosition{};
    bool isInitialized = false;
};

}  // namespace Cordial

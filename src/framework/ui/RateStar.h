/*
 * Declares a star that reports presses and hovering through events and leaves the reaction to its
 * listeners. No pointer handler changes its look; that takes a call to TurnOn, TurnOff or Reset.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Cordial::RoverAvizuv::UI {

/// One of the five stars of the rating dialog. Its events carry its index.
class RateStar : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& fields) override;
    // Starts with the default look, which is separate from the off look although isOn is false in
    // both.
    void Awake() override { Reset(); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(index); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(index); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Invoke(index); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(index); }

    int Index() const { return index; }
    bool IsOn() const { return isOn; }
    /// Only a star that was off pops.
    void TurnOn(bool animate);
    void TurnOff();
    // Also restores the scale, which TurnOff leaves alone.
    void Reset();
    // Changes only the look; isOn and the scale stay as they are.
    void SetSprite(AssetRef<Sprite> sprite, Color color);

    Event<int> onPointerDown;
    Event<int> onPointerEnter;
    Event<int> onPointerExit;
    Event<int> onPointerUp;

private:
    // Animates the scale over several frames, beginning at its largest.
    Routine Pop();

    int index = 0;
    AssetRef<Sprite> defaultSprite;
    AssetRef<Sprite> onSprite;
    AssetRef<Sprite> offSprite;
    Color defaultColor;
    Color onColor = Colors::White;
    Color offColor = Colors::Black;
    Ref<Image> image;
    // Lets TurnOn tell a star that lights up from one already lit.
    bool isOn = false;
};

}  // namespace Cordial::RoverAvizuv::UI

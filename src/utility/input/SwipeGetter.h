#pragma once

#include "utility/core/SingletonMonobehaviour.h"
#include "utility/input/TouchPanel.h"

#include <array>

namespace Cordial::QuarryUtilities {

/// The game's source of touches: it passes on those of a panel while input is on, and tells taps from swipes.
class SwipeGetter : public SingletonMonobehaviour<SwipeGetter> {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Clearing it ends the touch in progress on the next tick.
    bool CanTouch = false;
    /// The last tick's movement in scaled units, smoothed while swiping.
    Vec2 DeltaPosition{};

    Event<Vec2> onTouchStart;
    Event<Vec2> onTouching;
    Event<Vec2> onTouchEnd;
    Event<Vec2> onTap;
    Event<Vec2> onSwipe;  ///< Carries DeltaPosition; the others carry a screen position.

private:
    static constexpr int bufferSize = 5;

    void OnTouchStart(Vec2 position);
    void OnTouching(Vec2 position);
    void OnTouchEnd(Vec2 position);

    Ref<TouchPanel> touchPanel;
    float swipePowerBoder = 10;
    float screenSizeRate = 1;  ///< Scaled units to the pixel.
    Vec2 oldTouchPosition{};
    Vec2 swipeValue{};     ///< The way from the start of the touch, until it becomes a swipe.
    float swipePower = 0;  ///< The length of that way; a touch is a swipe once it reaches the threshold.
    bool isStartTouch = false;
    std::array<Vec2, bufferSize> inputBuffer{};
    int currentBufIndex = 0;
};

}  // namespace Cordial::QuarryUtilities

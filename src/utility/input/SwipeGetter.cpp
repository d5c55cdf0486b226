#include "utility/input/SwipeGetter.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "platform/Host.h"

#include <numeric>

namespace Cordial::QuarryUtilities {

namespace {

float ScreenSizeRate() {
    constexpr float ReferenceWidth = 1080;
    const auto width = static_cast<float>(Runtime::Host().screen.width);
    const Camera* camera = Camera::Main();
    if (camera && camera->orthographic) {
        const float right = camera->ViewportToWorldPoint({1, 0, 1}).x;
        return 2 * right / camera->orthographicSize * (ReferenceWidth / width);
    }
    return width / ReferenceWidth;
}

}  // namespace

REGISTER_COMPONENT(SwipeGetter);

void SwipeGetter::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("touchPanel", touchPanel).Add("swipePowerBoder", swipePowerBoder).Add("CanTouch", CanTouch);
}

void SwipeGetter::Start() {
    SingletonMonobehaviour::Start();
    screenSizeRate = ScreenSizeRate();
    UiSystem::Current().screenResized.AddListener(*this, [this] { screenSizeRate = ScreenSizeRate(); });
    touchPanel->OnTouchStart.AddListener(*this, [this](Vec2 position) { OnTouchStart(position); });
    touchPanel->OnTouchEnd.AddListener(*this, [this](Vec2 position) { OnTouchEnd(position); });
    touchPanel->OnTouching.AddListener(*this, [this](Vec2 position) { OnTouching(position); });
}

void SwipeGetter::OnTouchStart(Vec2 position) {
    isStartTouch = CanTouch;
    if (isStartTouch) {
        swipePower = 0;
        DeltaPosition = swipeValue = Vec2(0);
        oldTouchPosition = position;
        onTouchStart.Invoke(position);
    }
}

void SwipeGetter::OnTouching(Vec2 position) {
    DeltaPosition = (position - std::exchange(oldTouchPosition, position)) * screenSizeRate;
    if (!isStartTouch) {
        return;
    }
    if (!CanTouch) {
        isStartTouch = false;
        onTouchEnd.Invoke(position);
        return;
    }
    onTouching.Invoke(position);
    inputBuffer[currentBufIndex] = DeltaPosition;
    currentBufIndex = (currentBufIndex + 1) % bufferSize;
    if (swipePower < swipePowerBoder) {
        swipeValue += DeltaPosition;
        swipePower = glm::length(swipeValue);
    } else {
        DeltaPosition = std::accumulate(inputBuffer.begin(), inputBuffer.end(), Vec2(0)) / float{bufferSize};
        onSwipe.Invoke(DeltaPosition);
    }
}

void SwipeGetter::OnTouchEnd(Vec2 position) {
    if (!isStartTouch || !CanTouch) {
        return;
    }
    if (swipePower < swipePowerBoder) {
        onTap.Invoke(position);
    }
    onTouchEnd.Invoke(position);
    DeltaPosition = Vec2(0);
}

}  // namespace Cordial::QuarryUtilities

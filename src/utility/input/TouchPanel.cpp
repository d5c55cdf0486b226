#include "utility/input/TouchPanel.h"

#include "utility/input/TouchGetter.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(TouchPanel);

void TouchPanel::Update() {
    if (IsTouching) {
        OnTouching.Invoke(TouchGetter::GetTouchPositon());
    }
}

void TouchPanel::OnPointerDown(const PointerEvent& /*event*/) {
    IsTouching = true;
    OnTouchStart.Invoke(TouchGetter::GetTouchPositon());
}

void TouchPanel::Lift() {
    if (std::exchange(IsTouching, false)) {
        OnTouchEnd.Invoke(TouchGetter::GetTouchPositon());
    }
}

}  // namespace Cordial::QuarryUtilities

/*
 * Moves scrollRect along one axis from touch input. Each Update reads the pointer first, then does
 * one of three things: leaves the list to the drag, steps an eased return, or coasts and starts a
 * return if the list has stopped beyond an end. Movement goes through SetScrollPos, which also
 * tells the listener. Init leaves the list switched off, so both flags have to be set after it.
 */
#include "game/screens/ScrollObject.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "utility/core/MyUnityEvent.h"
#include "utility/input/TouchGetter.h"

#include <numbers>

namespace Cordial {

using namespace QuarryUtilities;

namespace {

// Rounding leaves a settled list slightly off its end; within this distance no new return is
// started.
constexpr float EdgeTolerance = 0.1f;
constexpr float RubberBand = 0.8f;     ///< The share of an overshoot that does not show.
constexpr float FingerWeight = 0.7f;   ///< Of the last tick's movement in the speed.
constexpr float BrakePerUnit = 0.05f;  ///< Multiplies the deceleration, for each unit beyond an end.
constexpr float LeastReturnSeconds = 0.1f;
constexpr float ReturnSecondsPerUnit = 0.0012f;

}  // namespace

REGISTER_COMPONENT(ScrollObject);

void ScrollObject::Describe(Fields& fields) {
    fields.Require("scrollRect", scrollRect).Add("scrollAreaRect", scrollAreaRect).Add("scrollY", scrollY);
    fields.Add("SpeedCoef", SpeedCoef).Add("DecelerationRate", DecelerationRate);
    fields.Add("ScrollStopSpeed", ScrollStopSpeed).Add("MaxSpeed", MaxSpeed);
    fields.Add("initOnAwake", initOnAwake).Add("edges", edges);
    fields.Add("canvasRect", canvasRect).Add("canvasScaler", canvasScaler);
}

void ScrollObject::Awake() {
    if (initOnAwake && canvasRect && canvasScaler) {
        Init(edges.x, edges.y, {});
        // Has to follow Init, which clears both flags.
        Interactable = Scrollable = true;
    }
}

void ScrollObject::Init(float minPos, float maxPos, Action<> onMoved) {
    SetScrollEdges(minPos, maxPos);
    SetOnScrollMoved(std::move(onMoved));
    speed = 0;
    SetInteractable(false);
    SetScrollable(false);
}

void ScrollObject::SetInteractable(bool able) {
    Interactable = able;
    isDragging = false;
}

void ScrollObject::SetScrollable(bool able) {
    Scrollable = able;
    // Switching scrolling off also clears Interactable, and switching it on again does not bring
    // that back.
    Interactable = Interactable && able;
    backingFromOverEdge.reset();
}

void ScrollObject::SetScrollEdges(float minPos, float maxPos) {
    // Keeps the low end from passing the high one, which std::clamp requires. With edges 0 and -50
    // both ends become 0, and the list has a single resting place.
    scrollEdges = {minPos, std::max(minPos, maxPos)};
}

void ScrollObject::SetScrollPos(float scrollPos) {
    scrollRect->SetAnchoredPosition(scrollY ? Vec2(0, scrollPos) : Vec2(scrollPos, 0));
    ActionExtentions::SafeInvoke(onScrollMoved);
}

float ScrollObject::UnitsPerPixel() const {
    // As the canvas stands now: the window may have changed its shape since the list was set up.
    const Canvas* canvas = scrollRect->Owner().GetComponentInParent<Canvas>();
    // At a scale factor of 2, a finger movement of 10 pixels is 5 units.
    return canvas ? 1 / canvas->ScaleFactor() : 1;
}

bool ScrollObject::IsOnScrollArea() const {
    return scrollAreaRect && scrollAreaRect->ContainsScreenPoint(TouchGetter::GetTouchPositon());
}

bool ScrollObject::IsOverEdge() const {
    return std::abs(GetScrollPos() - NearestInside(GetScrollPos())) > EdgeTolerance;
}

void ScrollObject::OnPointerDown() {
    if (Scrollable) {
        startMouseValue = TouchGetter::GetTouchPositon()[AxisIndex()];
        // The drag is measured from these starting values and not added up tick by tick, so
        // rounding does not build up.
        startScrollValue = prevScrollValue = GetScrollPos();
        speed = 0;
        isDragging = true;
        backingFromOverEdge.reset();
    }
}

void ScrollObject::OnPointerUp() {
    // A release without a drag under way is ignored; otherwise one last step takes the final
    // movement into the speed.
    if (Scrollable && std::exchange(isDragging, false)) {
        ScrollOnInteract();
    }
}

void ScrollObject::Update() {
    if (!Interactable) {
        return;
    }
    ReadPointer();
    if (isDragging) {
        return;
    }
    if (backingFromOverEdge) {
        StepBack(*backingFromOverEdge);
        return;
    }
    if (speed != 0) {
        Coast();
    }
    // Checked after Coast, which may just have stopped the list, so the return can be set up in
    // the same tick.
    if (speed == 0 && IsOverEdge()) {
        OnStartBackFromOverEdge();
    }
}

void ScrollObject::ReadPointer() {
    const TouchInfo touch = TouchGetter::GetTouch();
    if (!Scrollable || touch == TouchInfo::None) {
        isDragging = false;
    } else if (touch == TouchInfo::Began && IsOnScrollArea()) {
        OnPointerDown();
    } else if (touch == TouchInfo::Ended) {
        OnPointerUp();
    } else if (isDragging) {
        ScrollOnInteract();
        // Updated after the step, so that the next one measures its speed over a single tick.
        prevScrollValue = GetScrollPos();
    }
}

void ScrollObject::ScrollOnInteract() {
    const float moved = TouchGetter::GetTouchPositon()[AxisIndex()] - startMouseValue;
    const float pulled = startScrollValue + moved * UnitsPerPixel();
    // Inside the ends both values are equal and nothing changes. Pulled 100 units beyond an end,
    // the list shows 20.
    const float position = Lerp(pulled, NearestInside(pulled), RubberBand);
    // With a speed of 10 and a last movement of 20, the new speed is 10 + 0.7 * 10 = 17, so one
    // uneven tick does not decide the throw alone.
    speed = std::min(Lerp(speed, (position - prevScrollValue) * SpeedCoef, FingerWeight), MaxSpeed);
    SetScrollPos(position);
}

void ScrollObject::Coast() {
    const float position = GetScrollPos() + speed;
    const float overshoot = std::abs(position - NearestInside(position));
    // At 20 units beyond an end the brake is as strong as inside, and at 40 twice as strong.
    const float brake = Time::Delta() * DecelerationRate * speed * (overshoot > 0 ? overshoot * BrakePerUnit : 1);
    // In a long tick the brake can exceed the speed; stopping here keeps the list from being
    // thrown backwards.
    speed = std::abs(speed) <= std::abs(brake) ? 0 : speed - brake;
    if (std::abs(speed) < ScrollStopSpeed) {
        speed = 0;
    }
    SetScrollPos(position);
}

void ScrollObject::OnStartBackFromOverEdge() {
    const float start = GetScrollPos();
    const float length = NearestInside(start) - start;
    // From 100 units beyond an end the way back takes 0.1 + 100 * 0.0012 = 0.22 seconds.
    backingFromOverEdge = Return{start, length, LeastReturnSeconds + std::abs(length) * ReturnSecondsPerUnit};
}

void ScrollObject::StepBack(Return& way) {
    way.backElapsed += Time::Delta();
    if (way.backElapsed >= way.backDuration) {
        // `way` refers into this optional and must not be used after the reset.
        backingFromOverEdge.reset();
        SetScrollPos(GetScrollPos() <= scrollEdges[0] ? scrollEdges[0] : scrollEdges[1]);
        return;
    }
    // Half a cosine wave: 0 at the start, 0.5 halfway and 1 at the end, slow at both. Past the
    // duration it would turn back, so the check above comes first.
    const float eased = (1 - std::cos(std::numbers::pi_v<float> * way.backElapsed / way.backDuration)) / 2;
    SetScrollPos(way.startBackValue + eased * way.backLength);
}

}  // namespace Cordial

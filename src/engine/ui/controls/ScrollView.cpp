/*
 * Scrolls by moving the content's anchored position, which Range bounds. While a finger drags,
 * OnDrag places the content and LateUpdate measures its speed; afterwards LateUpdate calls Coast,
 * which spends that speed and draws the content back from beyond its ends. Axes holds 1 or 0 for
 * each direction and keeps the content still on those that do not scroll.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiState.h"
#include "engine/ui/UiSystem.h"

namespace Cordial {
namespace {

// The part of the finger's travel that the content follows beyond its range.
constexpr float OverdragShare = 0.35f;
// Parts of the way, per tick.
constexpr float SpeedTracking = 0.3f;
constexpr float SpringBack = 0.18f;
constexpr float OverrunBraking = 0.4f;

// In canvas units per second, and the distance below in canvas units.
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.1f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Require("content", content).Add("horizontal", horizontal).Add("vertical", vertical);
    fields.Add("inertia", inertia).Add("decelerationRate", decelerationRate);
}

void ScrollView::LateUpdate() {
    if (!content) {
        return;
    }
    if (isDragging) {
        // Moves only part of the way to the speed just measured, so that one uneven tick does not
        // decide the fling.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / Time::TickSeconds, SpeedTracking);
    } else {
        Coast();
    }
    lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::AffectChildren(UiState& state) const {
    state.ClipTo(Owner(), Rectangle().LocalRect());
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    // A touch stops coasting content, though Coast still draws back an overrun until a drag
    // begins.
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    velocity = {};
    const Vec2 position = content->AnchoredPosition();
    const Vec2 inside = glm::clamp(position, Range().min, Range().max);
    // Undoes the resistance that OnDrag applies: content 35 beyond its end counts as pulled by 35
    // / 0.35 = 100, so catching it there makes no jump. Leaving out the latest delta lets the
    // first movement count.
    grip = inside + (position - inside) / OverdragShare - Rectangle().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 pulled = Rectangle().ScreenToLocal(event.position) + grip;
    // Within the range this is the pull itself; 100 beyond the end becomes 35.
    const Vec2 resisted = Lerp(glm::clamp(pulled, Range().min, Range().max), pulled, OverdragShare);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), resisted, Axes()));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The divisor is at least 1, as the range has no size when the content fits the window.
    return (range.max - content->AnchoredPosition()) / glm::max(range.Size(), 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, which may still await layout.
    UiSystem::Current().UpdateLayout();
    const Rect range = Range();
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), range.max - range.Size() * position, Axes()));
    velocity = {};
}

Rect ScrollView::Range() const {
    // Content smaller than the window rests where its pivot puts it.
    const Rect& window = Rectangle().LocalRect();
    // Content 60 high in a window of 100 has 40 to spare; with a pivot of 1 it rests 40 above the
    // bottom edge, and with 0 on it.
    const Vec2 spare = glm::max(window.Size() - content->Size(), 0.0f);
    const Vec2 corner = Vec2(content->Owner().LocalPosition()) + content->LocalRect().min - spare * content->Pivot();
    const Vec2 highest = content->AnchoredPosition() + window.min - corner;
    // Content 300 high in a window of 100 can go 200 below the highest position; content that fits
    // has a single one.
    return {highest - glm::max(content->Size() - window.Size(), 0.0f), highest};
}

void ScrollView::Coast() {
    const Rect range = Range();
    // The power turns the share left after a second into one for each tick. Without inertia the
    // speed is dropped, but the spring below still works.
    velocity *= inertia ? Axes() * std::pow(decelerationRate, Time::TickSeconds) : Vec2(0);
    if (glm::length(velocity) < RestSpeed) {
        velocity = {};
    }
    Vec2 position = content->AnchoredPosition() + velocity * Time::TickSeconds;
    const Vec2 overrun = (position - glm::clamp(position, range.min, range.max)) * Axes();
    for (int axis = 0; axis < 2; ++axis) {
        if (overrun[axis] != 0) {
            velocity[axis] *= 1 - OverrunBraking;
            // An overrun of 10 shrinks to 8.2 in a tick. The last fraction is removed whole, since
            // a share alone would never reach the end.
            position[axis] -= overrun[axis] * (std::abs(overrun[axis]) < RestDistance ? 1 : SpringBack);
        }
    }
    if (position != content->AnchoredPosition()) {
        content->SetAnchoredPosition(position);
    }
}

}  // namespace Cordial

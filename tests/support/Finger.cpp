/*
 * Turns gestures into single touches, each followed by a tick, so the game sees every step.
 */
#include "support/Finger.h"

#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Cordial {

// The input is held by reference and must outlive the finger, while the tick function is copied.
Finger::Finger(Platform::Input& input, const std::function<void()>& tick)
    : hand{.down =
               [&input, tick](Vec2 point) {
                   input.Press(point);
                   tick();
               },
           .move =
               [&input, tick](Vec2 point) {
                   input.Move(point);
                   tick();
               },
           .up =
               [&input, tick] {
                   input.Release();
                   tick();
               }} {}

// Needs at least one point. Three points take four ticks, the release included.
void Finger::Stroke(std::span<const Vec2> points) {
    hand.down(points.front());
    for (const Vec2 point : points.subspan(1)) {
        hand.move(point);
    }
    hand.up();
}

// Three ticks mean one down and two moves on the spot, then the release. Less than one still
// touches for a tick.
void Finger::Hold(Vec2 point, int ticks) {
    hand.down(point);
    for (int tick = 1; tick < ticks; ++tick) {
        hand.move(point);
    }
    hand.up();
}

void Finger::Press(std::string_view button) {
    const std::optional<Vec2> point = UiSystem::Current().Stack().PressPoint(button);
    if (!point) {
        throw std::runtime_error(fmt::format("no enabled button \"{}\" is within reach", button));
    }
    Tap(*point);
}

bool Finger::CanPress(std::string_view button) {
    return UiSystem::Current().Stack().PressPoint(button).has_value();
}

}  // namespace Cordial

#include "support/Finger.h"

#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Cordial {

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

void Finger::Stroke(std::span<const Vec2> points) {
    hand.down(points.front());
    for (const Vec2 point : points.subspan(1)) {
        hand.move(point);
    }
    hand.up();
}

void Finger::Press(std::string_view button) {
    const std::optional<Vec2> point = PointOf(button);
    if (!point) {
        throw std::runtime_error(fmt::format("no enabled button \"{}\" is within reach", button));
    }
    Tap(*point);
}

std::optional<Vec2> Finger::PointOf(std::string_view button) {
    for (const ReachableButton& reachable : UiSystem::Current().Stack().ReachableButtons()) {
        if (reachable.name == button && reachable.isEnabled) {
            return reachable.point;
        }
    }
    return std::nullopt;
}

}  // namespace Cordial

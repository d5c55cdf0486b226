#pragma once

#include "engine/math/Math.h"
#include "platform/Input.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Cordial {

/// How every test touches the screen, the way the driver's finger does: the touch goes down in one tick, each move
/// takes a tick, and the release takes one more.
class Finger {
public:
    /// What does the touching; each of these ends with one tick.
    struct Hand {
        std::function<void(Vec2)> down;
        std::function<void(Vec2)> move;
        std::function<void()> up;
    };

    explicit Finger(Hand hand) : hand(std::move(hand)) {}
    /// Touches the host's input, and runs a tick with `tick`.
    Finger(Platform::Input& input, const std::function<void()>& tick);

    /// Goes down on the first point, moves through the others and is lifted.
    void Stroke(std::span<const Vec2> points);
    void Stroke(std::initializer_list<Vec2> points) { Stroke(std::span(points.begin(), points.size())); }
    void Tap(Vec2 point) { Stroke({point}); }
    /// Goes down on the point, stays there for that many ticks in all, and is lifted.
    void Hold(Vec2 point, int ticks);
    /// Taps the enabled button of that name that a player can reach; throws when there is none.
    void Press(std::string_view button);

    static bool CanPress(std::string_view button);

private:
    Hand hand;
};

}  // namespace Cordial

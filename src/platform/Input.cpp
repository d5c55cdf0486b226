/*
 * Queues finger events as they are reported, and BeginTick takes at most one from the queue per
 * tick.
 */
#include "platform/Input.h"

#include <utility>

namespace Cordial::Platform {

// A second press is ignored until the first is released or cancelled.
void Input::Press(glm::vec2 position) {
    if (!finger) {
        finger = position;
        pending.push_back({TouchPhase::Began, position});
    }
}

void Input::Move(glm::vec2 position) {
    if (!finger || *finger == position) {
        return;
    }
    finger = position;
    // Moves in a row merge into the latest, so that a flood of them cannot make the touch lag
    // behind the finger.
    if (!pending.empty() && pending.back().phase == TouchPhase::Moved) {
        pending.pop_back();
    }
    pending.push_back({TouchPhase::Moved, position});
}

void Input::Release() {
    End(TouchPhase::Ended);
}

void Input::Cancel() {
    End(TouchPhase::Canceled);
}

void Input::End(TouchPhase phase) {
    if (finger) {
        pending.push_back({phase, *finger});
        finger.reset();
    }
}

void Input::BeginTick() {
    typedText = std::exchange(pendingText, {});
    // A finished touch goes first, so the next press starts with a delta of zero.
    if (touch && touch->IsReleased()) {
        touch.reset();
    }
    if (!pending.empty()) {
        Touch next = pending.front();
        pending.pop_front();
        next.delta = touch ? next.position - touch->position : glm::vec2(0);
        touch = next;
    } else if (touch) {
        touch = Touch{TouchPhase::Stationary, touch->position};
    }
}

}  // namespace Cordial::Platform

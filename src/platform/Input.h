#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <optional>
#include <string>

namespace Cordial::Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The first finger during one tick.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};  ///< Pixels from the bottom left; still valid in the tick of the release.
    glm::vec2 delta{};

    bool IsReleased() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Turns what the window or a script reports, at any moment, into one state per tick. A press and its release never
/// share a tick, so the quickest tap is still seen.
class Input {
public:
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    void Cancel();
    /// UTF-8, in which '\b' is the backspace key and '\n' the return key.
    void Type(std::string_view text) { pendingText += text; }

    void BeginTick();

    const std::optional<Touch>& CurrentTouch() const { return touch; }
    const std::string& TypedText() const { return typedText; }

private:
    void End(TouchPhase phase);

    std::deque<Touch> pending;
    std::optional<glm::vec2> finger;  ///< Where the finger is after everything pending.
    std::optional<Touch> touch;
    std::string pendingText;
    std::string typedText;
};

}  // namespace Cordial::Platform

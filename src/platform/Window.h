#pragma once

#include "platform/Device.h"
#include "platform/Input.h"

#include <memory>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace Cordial::Platform {

/// There is no display, or it offers no OpenGL ES 3.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A surface with a current OpenGL ES 3 context, and the source of the player's touches.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Opens at the screen's size, and from then on keeps that size true, in pixels.
    Window(Kind kind, const std::string& title, Screen& screen, Input& input);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes what happened since the last call. While minimised it sleeps until something does.
    void Poll();
    void Present();
    /// Asks for another size, in points; the next Poll measures what the window got, as after a drag of its edge.
    void Resize(glm::ivec2 size);

    bool IsClosed() const { return isClosed; }
    bool IsMinimised() const { return isMinimised; }

private:
    struct Native;

    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleFinger(const SDL_Event& event);
    void Measure();
    glm::vec2 FromPoints(int x, int y) const;

    std::unique_ptr<Native> native;
    Screen& screen;
    Input& input;
    float pixelsPerPoint = 1;
    std::optional<std::int64_t> firstFinger;
    bool isClosed = false;
    bool isMinimised = false;
};

}  // namespace Cordial::Platform

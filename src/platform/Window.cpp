/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on Input. Poll
 * drains the event queue through Handle, which passes window changes and fingers on to their own
 * handlers. Measure writes the drawable's size into the shared Screen, and positions are then
 * converted with it to pixels counted from the bottom left. The mouse reports in points and
 * fingers in shares of the window, so each has its own conversion.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Cordial::Platform {
namespace {

constexpr int SmallestWidth = 180;
constexpr int SmallestHeight = 320;
constexpr float LargestShareOfDesktop = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Shrinks a window that would not fit on the desktop, keeping its shape.
glm::ivec2 FitOnDesktop(glm::vec2 size) {
    SDL_Rect desktop{};
    // Only the height is compared. On a desktop 1000 high, 720 x 1280 is scaled by 920 / 1280 and
    // becomes 517 x 920, the fraction being cut off.
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && size.y > static_cast<float>(desktop.h)) {
        size *= static_cast<float>(desktop.h) * LargestShareOfDesktop / size.y;
    }
    return size;
}

/// The software renderer takes and frees megabytes in every frame. Handing them back to the system each time costs a
/// quarter of the frame in page faults.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, Megabyte);
#endif
}

}  // namespace

// Owns what SDL hands out. As a finished member it is destroyed even when the Window constructor
// throws, so each handle is checked first; the context goes before its window.
struct Window::Native {
    ~Native() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(Kind kind, const std::string& title, Screen& screen, Input& input)
    : native(std::make_unique<Native>()), screen(screen), input(input) {
    const bool isOnScreen = kind == Kind::OnScreen;
    KeepFreedMemory();
    // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOnScreen ? "x11,wayland" : "offscreen",
                            isOnScreen ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
    // With "0", SDL turns an interrupt signal into SDL_QUIT, which sets isClosed. With "1" the
    // signal keeps its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnScreen ? "0" : "1");
    // Otherwise a finger would arrive twice, once as itself and once as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open a display");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 wanted(screen.width, screen.height);
    const glm::ivec2 size = isOnScreen ? FitOnDesktop(wanted) : wanted;
    const Uint32 flags = SDL_WINDOW_OPENGL | (isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    native->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!native->window) {
        Fail("cannot open a window with OpenGL ES 3");
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        Fail("cannot start OpenGL ES 3");
    }
    if (isOnScreen) {
        SDL_SetWindowMinimumSize(native->window, SmallestWidth, SmallestHeight);
        SDL_GL_SetSwapInterval(1);
        // An offscreen window is not measured here: it keeps the size asked for and one pixel per
        // point.
        Measure();
    }
}

Window::~Window() = default;

void Window::Poll() {
    if (isMinimised) {
        // Given nullptr, the wait leaves the event in the queue, so the loop below still handles
        // it.
        SDL_WaitEvent(nullptr);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

void Window::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(native->window, size.x, size.y);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: isClosed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_MOUSEMOTION: input.Move(FromPoints(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Press(FromPoints(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:  // SDL holds on to the mouse while a button is down, so this comes from outside too.
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Release();
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_KEYDOWN:
        // These two keys produce no SDL_TEXTINPUT, so they are passed on as characters.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            input.Type("\b");
        } else if (event.key.keysym.sym == SDLK_RETURN) {
            input.Type("\n");
        }
        break;
    default: break;
    }
}

void Window::HandleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: Measure(); break;
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: isMinimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.Cancel();
        // The rest of this finger's events are then ignored, and the next finger to go down can
        // take its place.
        firstFinger.reset();
        break;
    default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives shares from 0 to 1, counted from the top. On a 1080 x 1920 screen, (0.5, 0.25)
    // becomes (540, 1440).
    const glm::vec2 position = glm::vec2(finger.x, 1 - finger.y) * glm::vec2(screen.width, screen.height);
    // One finger acts at a time. A second one is ignored until the first is lifted, and an empty
    // firstFinger equals no id.
    if (event.type == SDL_FINGERDOWN && !firstFinger) {
        firstFinger = finger.fingerId;
        input.Press(position);
    } else if (firstFinger == finger.fingerId && event.type == SDL_FINGERMOTION) {
        input.Move(position);
    } else if (firstFinger == finger.fingerId && event.type == SDL_FINGERUP) {
        firstFinger.reset();
        input.Release();
    }
}

void Window::Measure() {
    int points = 0;
    SDL_GetWindowSize(native->window, &points, nullptr);
    SDL_GL_GetDrawableSize(native->window, &screen.width, &screen.height);
    // A window 360 points wide with 720 pixels gives 2. The lower bound of 1 prevents a division
    // by zero.
    pixelsPerPoint = static_cast<float>(screen.width) / static_cast<float>(std::max(points, 1));
}

glm::vec2 Window::FromPoints(int x, int y) const {
    // At 2 pixels per point and a height of 1280, the point (10, 20) becomes (20, 1240).
    const glm::vec2 fromTop = glm::vec2(x, y) * pixelsPerPoint;
    return {fromTop.x, static_cast<float>(screen.height) - fromTop.y};
}

}  // namespace Cordial::Platform

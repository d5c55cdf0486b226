#pragma once

#include "app/Options.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"
#include "platform/Window.h"

namespace Cordial {

/// The whole game, put together: the one place that knows every floor. The window, the driver and the tests all use it.
class Application {
public:
    /// Fills in the host. Until Launch, the caller may still give it another clock, disk or other services.
    explicit Application(Options options);

    /// Needed before anything is drawn.
    Platform::Window& OpenWindow(Platform::Window::Kind kind);
    /// Starts the services and loads the first scene. `prepare` runs first, on a runtime in which nothing has happened
    /// yet but the saves' own repair.
    void Launch(const Action<>& prepare = {});

    Platform::Host host;

private:
    Options options;
    std::optional<Platform::Window> window;  ///< Outlives the runtime, whose textures and buffers need its context.
    std::optional<Runtime> runtime;
};

}  // namespace Cordial

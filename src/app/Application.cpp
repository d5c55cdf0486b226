#include "app/Application.h"

#include "engine/scene/Scene.h"

namespace Cordial {

Application::Application(Options options) : options(std::move(options)) {
    host.assetFolder = this->options.assetFolder;
    host.dataFolder = this->options.dataFolder;
    host.seed = this->options.seed;
    host.device.locale = this->options.locale;
    host.screen.width = this->options.width;
    host.screen.height = this->options.height;
}

Platform::Window& Application::OpenWindow(Platform::Window::Kind kind) {
    return window ? *window : window.emplace(kind, host.device.productName, host.screen, host.input);
}

void Application::Launch(const Action<>& prepare) {
    runtime.emplace(host);
    if (prepare) {
        prepare();
    }
    Scene::Current().LoadNow(options.scene);
}

}  // namespace Cordial

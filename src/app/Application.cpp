/*
 * Copies the options into the host in the constructor; Launch then builds the runtime on that
 * host, wraps the host's files in a layer that defers writes, and loads the first scene. A
 * caller's own changes to the host belong between the two. The options are kept, since Launch
 * still needs the scene's name.
 */
#include "app/Application.h"

#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/ads/ui/StandInAdCard.h"
#include "framework/core/RuntimeInitializer.h"
#include "framework/storage/ObjectStorage.h"
#include "platform/WriteBehindFiles.h"
#include "platform/services/RemoteConfigService.h"

namespace Cordial {
namespace {

/// The files that the game saves, named from the data folder.
bool IsSaveFile(const Platform::Path& name) {
    if (name == Preferences::FileName || name == Platform::LocalRemoteConfig::ActivatedName) {
        return true;
    }
    // Exactly two parts, the folder and a file: one directly in the storage folder counts, one in
    // a folder below it does not.
    const auto part = name.begin();
    return *part == RoverAvizuv::Storages::ObjectStorage::DefaultDirName && std::distance(part, name.end()) == 2 &&
           !name.filename().string().ends_with(".tmp");
}

}  // namespace

Application::Application(Options options) : options(std::move(options)) {
    // The parameter has been moved from and hides the member of the same name, so the body has to
    // read through `this`.
    host.assetFolder = this->options.assetFolder;
    host.dataFolder = this->options.dataFolder;
    host.seed = this->options.seed;
    host.device.locale = this->options.locale;
    host.screen.width = this->options.width;
    host.screen.height = this->options.height;
    host.Provide<Platform::RemoteConfigService>(
        std::make_shared<Platform::LocalRemoteConfig>(host, this->options.remoteConfig));
}

Platform::Window& Application::OpenWindow(Platform::Window::Kind kind) {
    // A second call returns the window that is already open and ignores `kind`.
    return window ? *window : window.emplace(kind, host.device.productName, host.screen, host.input);
}

void Application::Launch(const Action<>& prepare) {
    runtime.emplace(host);
    RoverAvizuv::Ads::UI::StandInAdCard::Install();
    // Before anything reads, so that a change that a process left unfinished is finished first.
    host.files = std::make_shared<Platform::WriteBehindFiles>(
        std::move(host.files), host.dataFolder / Platform::WriteBehindFiles::JournalName, IsSaveFile);
    if (prepare) {
        prepare();
    }
    RoverAvizuv::RuntimeInitializer::InitializeBeforeSceneLoad();
    Scene::Current().LoadNow(options.scene);
}

}  // namespace Cordial

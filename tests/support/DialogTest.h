#pragma once

#include "engine/ui/UiSystem.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/core/RuntimeInitializer.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineTest.h"

namespace Cordial {

/// An engine test with a finger for the buttons on the screen.
class DialogTest : public EngineTest {
protected:
    void Tap(Vec2 pixel) {
        host.input.Press(pixel);
        host.input.Release();
        Tick(3);
    }

    static std::optional<Vec2> PointOf(std::string_view button) {
        const auto buttons = UiSystem::Current().Stack().ReachableButtons();
        const auto found = std::ranges::find(buttons, button, &ReachableButton::name);
        return found == buttons.end() ? std::nullopt : std::optional(found->point);
    }

    static bool CanPress(std::string_view button) { return PointOf(button).has_value(); }
    /// Throws when it is not within reach.
    void Press(std::string_view button) { Tap(Present(PointOf(button), button)); }

    /// Runs the framework's start-up, and accepts the consent dialog of a first launch.
    void StartUp() {
        RoverAvizuv::RuntimeInitializer::InitializeBeforeSceneLoad();
        Tick(5);
        Press("Accept");
    }

    /// A fresh launch that fetches a remote configuration with these values.
    void RestartServing(Json values) {
        Restart();
        const Platform::Path file = host.dataFolder / "Served.json";
        host.files->Write(file, values.Set("conversion_value_type", "None").Dump());
        host.Provide<Platform::RemoteConfigService>(std::make_shared<Platform::LocalRemoteConfig>(host, file));
        RoverAvizuv::Analytics::FirebaseAnalytics::Instance().Activate(true);
    }
};

}  // namespace Cordial

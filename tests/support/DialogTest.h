#pragma once

#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/core/RuntimeInitializer.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Cordial {

/// An engine test with a finger for the buttons on the screen.
class DialogTest : public EngineTest {
protected:
    // Each is followed by one more tick, for what the tap sets going.
    void Tap(Vec2 pixel) {
        finger.Tap(pixel);
        Tick();
    }
    static bool CanPress(std::string_view button) { return Finger::CanPress(button); }
    /// Throws when it is not within reach.
    void Press(std::string_view button) {
        finger.Press(button);
        Tick();
    }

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

    Finger finger{host.input, [this] { Tick(); }};
};

}  // namespace Cordial

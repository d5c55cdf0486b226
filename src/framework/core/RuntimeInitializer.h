#pragma once

namespace Cordial::RoverAvizuv {

/// Brings the framework's services up, in order.
class RuntimeInitializer {
public:
    /// Once in a run, before the first scene is loaded.
    static void InitializeBeforeSceneLoad();

    /// Whether this launch is the first of its calendar day.
    static bool IsNewLogin();
    static void SetIsNewLogin(bool value);
};

}  // namespace Cordial::RoverAvizuv

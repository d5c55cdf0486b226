#pragma once

#include "utility/core/Singleton.h"

namespace Cordial::QuarryUtilities {

enum class ConfigValueName { UseVibration, AudioEnable };

/// The player's two switches under one name.
class GameConfig : public Singleton<GameConfig> {
public:
    bool GetValue(ConfigValueName name) const;
    void OnChangeValue(ConfigValueName name, bool value);
    void SetAudioEnable(bool value);
    /// Switching it on is confirmed with a buzz.
    void SetVibration(bool value);
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include <string>
#include <string_view>

namespace Cordial {

class Fields;
namespace RoverAvizuv::RemoteConfig {
class RemoteConfigManager;
}

/// The game's switches. A fetch that succeeds replaces them all; without one they stay as the scene has them.
struct GameTuning {
    static constexpr std::string_view ShowAdTypePreDialog = "pre_dialog";
    static constexpr std::string_view ShowAdTypeLowFrequency = "low_frequency";
    static constexpr std::string_view ShowAdTypeCompletedOnly = "completed_only";

    void DescribeTuning(Fields& fields);
    /// A key that the server lacks has a default of its own, which need not be the one below.
    void ReadTuning(const RoverAvizuv::RemoteConfig::RemoteConfigManager& config);
    /// SkinButtonType, or the usual layout when it names none of so many.
    int SkinButtonLayout(size_t layoutCount) const;

    bool IsAdAfterShowNextStage = false;  ///< Also makes the camera pan from a cleared stage to the next.
    bool CanFreeGetSkin = false;
    int GetPointGaugeNum = 0;
    bool UseLevelSystem = true;  ///< Four stages make one displayed level.
    std::string SkinOfPresentBox;
    bool IsAvailableRulet = false;
    bool ShowAdsBeforeCameraPan = false;
    int SkinPrice = 1000;
    bool ShowNotifMark = true;
    int SkinButtonType = 1;
    bool DisplayNormalRulet = true;
    bool DisplayTapToStartText = false;
    bool IsAvailableBonusTime = false;
    bool IsAvailablePuzzle = false;
    bool IsAvailableRace = false;
    bool IsAvailableZarodiva = false;
    int MaxCameraFOV = 60;
    std::string ShowAdType;
};

}  // namespace Cordial

/*
 * Gives the game's switches their values in two passes: DescribeTuning() lists them as scene
 * fields, and ReadTuning() later overwrites all of them from the remote configuration.
 * MyGameManager calls the second only after a fetch that succeeded, so until then, or after a
 * failure, the scene's values hold. A new switch needs a line in both methods.
 */
#include "game/loop/GameTuning.h"

#include "engine/assets/Fields.h"
#include "framework/config/RemoteConfigManager.h"

namespace Cordial {

void GameTuning::DescribeTuning(Fields& fields) {
    fields.Add("IsAdAfterShowNextStage", IsAdAfterShowNextStage).Add("CanFreeGetSkin", CanFreeGetSkin);
    fields.Add("GetPointGaugeNum", GetPointGaugeNum).Add("UseLevelSystem", UseLevelSystem);
    fields.Add("SkinOfPresentBox", SkinOfPresentBox).Add("IsAvailableRulet", IsAvailableRulet);
    fields.Add("ShowAdsBeforeCameraPan", ShowAdsBeforeCameraPan).Add("SkinPrice", SkinPrice);
    fields.Add("ShowNotifMark", ShowNotifMark).Add("SkinButtonType", SkinButtonType);
    fields.Add("DisplayNormalRulet", DisplayNormalRulet).Add("DisplayTapToStartText", DisplayTapToStartText);
    fields.Add("IsAvailableBonusTime", IsAvailableBonusTime).Add("IsAvailablePuzzle", IsAvailablePuzzle);
    fields.Add("IsAvailableRace", IsAvailableRace).Add("IsAvailableZarodiva", IsAvailableZarodiva);
    fields.Add("MaxCameraFOV", MaxCameraFOV).Add("ShowAdType", ShowAdType);
}

// Assigns each field without a condition, so a missing key still replaces the scene's value:
// SkinPrice starts at 1000 but becomes 500 when the server has no skin_price. Keys need not
// resemble the fields, as with ad_before_stage_transition for ShowAdsBeforeCameraPan.
void GameTuning::ReadTuning(const RoverAvizuv::RemoteConfig::RemoteConfigManager& config) {
    IsAdAfterShowNextStage = config.GetBool("is_show_ads_after_moving", true);
    CanFreeGetSkin = config.GetBool("can_free_get_skin", true);
    GetPointGaugeNum = config.GetInt("point_gauge_num", 7);
    IsAvailableBonusTime = config.GetBool("is_available_bonus_time", false);
    UseLevelSystem = config.GetBool("use_level_system", true);
    SkinOfPresentBox = config.GetString("skin_of_preseent_box", "Socket");
    IsAvailableRulet = config.GetBool("is_available_rulet", true);
    SkinPrice = config.GetInt("skin_price", 500);
    ShowNotifMark = config.GetBool("show_notif_mark", true);
    SkinButtonType = config.GetInt("skin_button_type", 1);
    ShowAdsBeforeCameraPan = config.GetBool("ad_before_stage_transition", false);
    DisplayNormalRulet = config.GetBool("display_normal_rulet", false);
    DisplayTapToStartText = config.GetBool("display_tap_to_start", false);
    IsAvailablePuzzle = config.GetBool("is_available_puzzle", false);
    IsAvailableRace = config.GetBool("is_available_race", false);
    IsAvailableZarodiva = config.GetBool("is_available_zarodiva", false);
    MaxCameraFOV = config.GetInt("max_camera_fov", 60);
    ShowAdType = config.GetString("show_ad_type");
}

int GameTuning::SkinButtonLayout(size_t layoutCount) const {
    constexpr int UsualLayout = 1;
    // std::cmp_less compares the signed type with the unsigned count by value. With three layouts,
    // 2 gives 2, while 3 and -1 both give 1. The result is a valid index only if layoutCount is at
    // least 2.
    return SkinButtonType >= 0 && std::cmp_less(SkinButtonType, layoutCount) ? SkinButtonType : UsualLayout;
}

}  // namespace Cordial

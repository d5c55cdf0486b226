#pragma once

#include "engine/routines/Routine.h"
#include "framework/core/SettingsObject.h"
#include "framework/promotion/CrossPromotionAdSettings.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

/// Hands out the other apps to advertise, in turn, and knows what their links must carry.
class CrossPromotionAdManager : public SettingsObject<CrossPromotionAdManager> {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void LoadData();
    void LoadPlatform();
    /// Asks once a second, from the moment the ad mediation has started, until an answer comes.
    void LoadAdID();
    void LoadDeviceInformation();

    /// Null when there is none.
    const CrossPromotionAdSetting* GetNextAvailableCrossPromotionAdSetting();

    std::string AdvertisingId;  ///< Empty until known.
    std::string PlatformString;

private:
    AssetRef<CrossPromotionAdSettings> presetCrossPromotionAdSettings;
    std::vector<CrossPromotionAdSetting> availableCrossPromotionAdSettings;
    int currentCrossPromotionAdIndex = 0;
    RoutineHandle loadAdIdCoroutine;
};

}  // namespace Cordial::RoverAvizuv::CrossPromotion

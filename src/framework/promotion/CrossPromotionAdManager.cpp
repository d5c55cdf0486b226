/*
 * Keeps the list of other apps to advertise and the device facts that their tracking links need.
 * Init copies the preset list without the running app, picks a random starting point, and then
 * finds the platform name and the advertising id. The id arrives later through a polling routine,
 * so readers may meet an empty one first.
 */
#include "framework/promotion/CrossPromotionAdManager.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "framework/ads/AdManager.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

void CrossPromotionAdManager::Describe(Fields& fields) {
    fields.Add("presetCrossPromotionAdSettings", presetCrossPromotionAdSettings);
}

void CrossPromotionAdManager::Init() {
    if (BeginInit()) {
        LoadData();
        LoadDeviceInformation();
    }
}

void CrossPromotionAdManager::LoadData() {
    auto& entries = availableCrossPromotionAdSettings;
    entries = presetCrossPromotionAdSettings ? presetCrossPromotionAdSettings->settings
                                             : std::vector<CrossPromotionAdSetting>();
    std::erase_if(entries,
                  [](const auto& entry) { return entry.AppIdentifier == Runtime::Host().device.applicationId; });
    // The random start varies which ad comes first from one session to the next.
    currentCrossPromotionAdIndex = Random::Shared().Range(0, static_cast<int>(entries.size()));
}

void CrossPromotionAdManager::LoadPlatform() {
    switch (Runtime::Host().device.system) {
    case Platform::OperatingSystem::Android: PlatformString = "android"; break;
    case Platform::OperatingSystem::Ios: PlatformString = "ios"; break;
    case Platform::OperatingSystem::Other: PlatformString.clear(); break;
    }
}

void CrossPromotionAdManager::LoadAdID() {
    AdvertisingId.clear();
    loadAdIdCoroutine.Stop();
    loadAdIdCoroutine = DoRepeatedly(ApplicationStatusDetector::Instance(), 1, [this](int) {
        if (!Ads::AdManager::Exists() || !Ads::AdManager::Instance().IsInitedAdMediation()) {
            return;
        }
        // Several requests may be pending when answers are slow. The first answer stops the
        // routine, and later ones find it stopped and change nothing.
        Ads::AdManager::Instance().GetAdversitingID([this](const std::string& id) {
            if (loadAdIdCoroutine.IsRunning()) {
                loadAdIdCoroutine.Stop();
                AdvertisingId = id;
            }
        });
    });
}

void CrossPromotionAdManager::LoadDeviceInformation() {
    LoadPlatform();
    LoadAdID();
}

// Steps before it returns: with 3 entries and index 2, the next is (2 + 1) % 3 = 0. The empty
// check also guards the modulo against zero. The pointer leads into the manager's own list, so it
// holds only until LoadData refills that.
const CrossPromotionAdSetting* CrossPromotionAdManager::GetNextAvailableCrossPromotionAdSetting() {
    const auto& entries = availableCrossPromotionAdSettings;
    if (entries.empty()) {
        return nullptr;
    }
    currentCrossPromotionAdIndex = (currentCrossPromotionAdIndex + 1) % static_cast<int>(entries.size());
    return &entries[currentCrossPromotionAdIndex];
}

}  // namespace Cordial::RoverAvizuv::CrossPromotion

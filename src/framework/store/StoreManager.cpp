/*
 * Builds the links that leave the game and compares the installed version with a remotely
 * configured minimum. The store page and the mail go through OpenURL, so the handling of ads sits
 * in one place. CheckMinAppVersion waits for a frame, fetches the remote values and, only if they
 * were activated, posts the comparison to the runtime. That comparison ends in the update dialog
 * or in a log line.
 */
#include "framework/store/StoreManager.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/config/RemoteConfigManager.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "framework/dialogs/TopDialogsManager.h"
#include "platform/Host.h"
#include "platform/Strings.h"
#include "platform/services/UrlOpener.h"

namespace Cordial::RoverAvizuv::Store {

namespace {

/// Two to four numbers between dots. Compared as a list, a missing number is lower than any present one.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, '.')) {
        // A piece that is no number becomes -1, which the check below rejects: "1.x.3" gives {1,
        // -1, 3} and no version.
        numbers.push_back(Strings::Parse<int>(piece).value_or(-1));
    }
    // The size is tested first because the minimum of an empty list is undefined.
    const bool isVersion = numbers.size() >= 2 && numbers.size() <= 4 && std::ranges::min(numbers) >= 0;
    return isVersion ? std::optional(numbers) : std::nullopt;
}

void CompareWithMinVersion() {
    const Platform::Device& device = Runtime::Host().device;
    const std::string min =
        RemoteConfig::RemoteConfigManager::Instance().GetString(StoreManager::ForcedMinAppVersionKey);
    Log::Info("CheckMinAppVersion: current: {}, min: {}", device.version, min);
    const auto installed = ParseVersion(device.version);
    const auto required = ParseVersion(min);
    // Without two readable versions no update is demanded. Numbers are compared from the left, so
    // 1.10.0 passes a minimum of 1.9.0, while 1.2 fails one of 1.2.0.
    if (!installed || !required || *installed >= *required) {
        return;
    }
    if (device.isDebugBuild) {
        Log::Info(
            "Firebase RemoteConfig \"{}\" の値に従い、実機の Release ビルドではアプリ更新のダイアログが表示されます。",
            StoreManager::ForcedMinAppVersionKey);
    } else {
        UI::TopDialogsManager::Instance().ShowUpdateDialog();
    }
}

}  // namespace

void StoreManager::Describe(Fields& fields) {
    fields.Add("appIconSprite", appIconSprite).Add("appStoreId", appStoreId);
}

void StoreManager::OpenURL(const std::string& url) {
    // Links also open where no ad manager exists; where one does, its flag must be set before the
    // player leaves the game.
    if (Ads::AdManager::Exists()) {
        Ads::AdManager::Instance().SkipsAppOpenAdsOnce = true;
    }
    Runtime::Host().Service<Platform::UrlOpener>().Open(url);
}

void StoreManager::OpenStorePage() {
    OpenURL(fmt::format("market://details?id={}", Runtime::Host().device.applicationId));
}

std::string StoreManager::GetEmailAdress() {
    return fmt::format(DefaultEmailAdress, Runtime::Host().device.applicationId);
}

void StoreManager::OpenMailer(std::string_view subject, std::string_view body) {
    // Subject and body are encoded so that a space or an "&" in them cannot break the link or
    // begin another field.
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", GetEmailAdress(), Platform::PercentEncode(subject),
                        Platform::PercentEncode(body)));
}

void StoreManager::CheckMinAppVersion() {
    DoOnNextFrame(ApplicationStatusDetector::Instance(), [] {
        RemoteConfig::RemoteConfigManager::Instance().FetchAsyncAndActivateFetched([](bool activated) {
            if (activated) {
                Runtime::Current().Post(CompareWithMinVersion);
            }
        });
    });
}

}  // namespace Cordial::RoverAvizuv::Store

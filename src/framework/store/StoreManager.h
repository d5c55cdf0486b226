#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/SettingsObject.h"

namespace Cordial::RoverAvizuv::Store {

/// The links out of the game, and the check that forces an update of a version that is too old.
class StoreManager : public SettingsObject<StoreManager> {
public:
    static constexpr std::string_view ForcedMinAppVersionKey = "forced_min_app_version";
    static constexpr const char* TermsURL = "https://example.com/cordial/terms";
    static constexpr const char* PrivacyPolicyURL = "https://example.com/cordial/privacy";
    static constexpr const char* DefaultEmailAdress = "feedback+{0}@example.com";

    void Describe(Fields& fields) override;
    void Init() override {}

    static void OpenURL(const std::string& url);
    static void OpenStorePage();
    static void OpenReviewPage() { OpenStorePage(); }
    static void OpenTermsOfService() { OpenURL(TermsURL); }
    static void OpenPrivacyPolicy() { OpenURL(PrivacyPolicyURL); }
    static std::string GetEmailAdress();
    static void OpenMailer(std::string_view subject, std::string_view body);

    /// Begins on the next tick.
    static void CheckMinAppVersion();

    const AssetRef<Sprite>& GetAppIconSprite() const { return appIconSprite; }

private:
    AssetRef<Sprite> appIconSprite;
    int appStoreId = 0;  ///< Not used on Android.
};

}  // namespace Cordial::RoverAvizuv::Store

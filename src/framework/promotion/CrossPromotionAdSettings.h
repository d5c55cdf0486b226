#pragma once

#include "engine/video/VideoClip.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

/// One other app to advertise.
struct CrossPromotionAdSetting {
    enum class TrackingTypeEnum { Tenjin, Adjust };

    void Describe(Fields& fields);

    // The links of its tracking type; empty when it has none.
    std::string ClickLink() const { return ByTracking(AndroidClickLink, AdjustClickLink); }
    std::string ImpressionLink() const { return ByTracking(AndroidImpressionLink, AdjustImpressionLink); }
    std::string ByTracking(const std::string& tenjin, const std::string& adjust) const;

    std::string AppTitleText;
    std::string AppIdentifier;
    AssetRef<VideoClip> videoClip;
    TrackingTypeEnum TrackingType = TrackingTypeEnum::Tenjin;
    std::string IOSClickLink;
    std::string IOSImpressionLink;
    std::string AndroidClickLink;
    std::string AndroidImpressionLink;
    std::string AdjustClickLink;
    std::string AdjustImpressionLink;
};

/// The authored list of apps to advertise.
struct CrossPromotionAdSettings : DataAsset {
    void Describe(Fields& fields) override;

    std::vector<CrossPromotionAdSetting> settings;
};

}  // namespace Cordial::RoverAvizuv::CrossPromotion

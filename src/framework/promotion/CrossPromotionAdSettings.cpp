/*
 * Maps the authored ad entries to their saved fields and picks an entry's link by its tracking
 * type. The video clip is the one required field.
 */
#include "framework/promotion/CrossPromotionAdSettings.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::CrossPromotion {

void CrossPromotionAdSetting::Describe(Fields& fields) {
    fields.Add("AppTitleText", AppTitleText).Add("AppIdentifier", AppIdentifier).Require("VideoClip", videoClip);
    fields.Add("TrackingType", TrackingType)
        .Add("IOSClickLink", IOSClickLink)
        .Add("IOSImpressionLink", IOSImpressionLink);
    fields.Add("AndroidClickLink", AndroidClickLink).Add("AndroidImpressionLink", AndroidImpressionLink);
    fields.Add("AdjustClickLink", AdjustClickLink).Add("AdjustImpressionLink", AdjustImpressionLink);
}

// There is no fallback between the two: an Adjust entry with an empty Adjust link yields an empty
// string even if its Android link is set.
std::string CrossPromotionAdSetting::ByTracking(const std::string& tenjin, const std::string& adjust) const {
    switch (TrackingType) {
    case TrackingTypeEnum::Tenjin: return tenjin;
    case TrackingTypeEnum::Adjust: return adjust;
    }
    return {};
}

void CrossPromotionAdSettings::Describe(Fields& fields) {
    fields.Add("settings", settings);
}

}  // namespace Cordial::RoverAvizuv::CrossPromotion

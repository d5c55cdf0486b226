/*
 * Hands out the advertising id through one stored callback. A request passes that callback to the
 * ad manager and also keeps it for OnRecievePluginCallback, so a new request replaces the receiver
 * of later plug-in messages.
 */
#include "framework/promotion/AdvertisingIdentifierObject.h"

#include "framework/ads/AdManager.h"

namespace Cordial::RoverAvizuv::Ads {

void AdvertisingIdentifierObject::GetAdvertisingIdentifier(Action<const std::string&> gotId) {
    onGotId = std::move(gotId);
    AdManager::Instance().GetAdversitingID(onGotId);
}

void AdvertisingIdentifierObject::OnRecievePluginCallback(const std::string& message) {
    Log::Info("AdIdObject.OnRecievePluginCallback: {}", message);
    if (onGotId) {
        onGotId(message);
    }
}

void AdvertisingIdentifierObject::_GetAdvertisingIdentifier(std::string_view, std::string_view) {
    Instance().OnRecievePluginCallback({});
}

}  // namespace Cordial::RoverAvizuv::Ads

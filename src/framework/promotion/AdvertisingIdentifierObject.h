#pragma once

#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::RoverAvizuv::Ads {

/// Relays requests for the advertising id, for a platform that answers by calling an object by name.
class AdvertisingIdentifierObject : public SingletonMonoBehaviour<AdvertisingIdentifierObject> {
public:
    void GetAdvertisingIdentifier(Action<const std::string&> gotId);
    void OnRecievePluginCallback(const std::string& message);

    /// Android has no such plug-in, so this answers at once with an empty message.
    static void _GetAdvertisingIdentifier(std::string_view objectName, std::string_view callbackName);

protected:
    void AwakeValidly() override { Owner().name = "AdvertisingIdentifierObject"; }

private:
    Action<const std::string&> onGotId;
};

}  // namespace Cordial::RoverAvizuv::Ads

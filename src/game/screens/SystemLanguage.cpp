/*
 * Sorts the device's language code into the languages the screens know, and looks at the locale's
 * script and region only for Chinese.
 */
#include "game/screens/SystemLanguage.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

SystemLanguage KindOfChinese(const Platform::Device& device) {
    if (device.locale.find("Hans") != std::string::npos) {
        return SystemLanguage::ChineseSimplified;
    }
    const std::string region = device.Region();
    // The script has been asked first, so "zh-Hans-HK" is simplified in spite of its region.
    // Without a script, "zh-TW" is traditional, "zh-CN" simplified, and a bare "zh" stays plain
    // Chinese.
    if (device.locale.find("Hant") != std::string::npos || region == "TW" || region == "HK" || region == "MO") {
        return SystemLanguage::ChineseTraditional;
    }
    return region.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage DeviceLanguage() {
    const Platform::Device& device = Runtime::Host().device;
    const std::string code = device.Language();
    if (code == "zh") {
        return KindOfChinese(device);
    }
    if (code == "ja") {
        return SystemLanguage::Japanese;
    }
    if (code == "ko") {
        return SystemLanguage::Korean;
    }
    return code == "en" ? SystemLanguage::English : SystemLanguage::Other;
}

}  // namespace Cordial

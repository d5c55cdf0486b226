#pragma once

namespace Cordial {

/// The device languages that the screens can tell apart. Plain Chinese is one whose locale names no script or region.
enum class SystemLanguage { English, Japanese, Korean, Chinese, ChineseSimplified, ChineseTraditional, Other };

SystemLanguage DeviceLanguage();

}  // namespace Cordial

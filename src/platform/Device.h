#pragma once

#include <string>

namespace Cordial::Platform {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class OperatingSystem { Android, Ios, Other };

/// The surface that the game is drawn on, in pixels.
struct Screen {
    struct Insets {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    int width = 540;
    int height = 960;
    float dpi = 240;
    Insets safeInsets;  ///< What notches and system bars cover.
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    int allowedOrientations = 1;  ///< How many of the four ways up the picture may turn to.
    int targetFrameRate = 60;
};

/// What the phone says about itself and about this build.
struct Device {
    OperatingSystem system = OperatingSystem::Android;
    int apiLevel = 33;
    std::string model = "Desktop";
    std::string uniqueId = "00000000-0000-0000-0000-000000000000";
    std::string locale = "en-US";
    std::string timeZone = "UTC";
    bool isNetworkReachable = true;

    std::string applicationId = "com.example.cordial";
    std::string productName = "Cordial";
    std::string version = "1.0.0";
    std::string installerName;
    bool isDebugBuild = false;

    /// "ja" for the locale "ja-JP".
    std::string Language() const;
    /// "JP" for the locale "ja-JP"; empty when the locale names none.
    std::string Region() const;
};

}  // namespace Cordial::Platform

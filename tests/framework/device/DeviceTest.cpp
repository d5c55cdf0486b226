#include "framework/device/PlatformUtility.h"
#include "framework/device/ScreenUtility.h"
#include "framework/vibration/Vibrator.h"
#include "support/EngineTest.h"

namespace Cordial::RoverAvizuv {
namespace {

using Platform::Vibration;
using Type = VibrationManager::VibrationType;
using testing::ElementsAre;

class DeviceTest : public EngineTest {
protected:
    Platform::RecordingVibrator& motor =
        host.Provide<Platform::VibratorService>(std::make_shared<Platform::RecordingVibrator>());
};

TEST_F(DeviceTest, EachDeviceGetsTheBestVibrationItSupports) {
    struct Case {
        const char* setting;
        int sdk;
        bool hasMotor;
        Vibration expected;
    };
    using enum Vibration::Kind;
    for (const Case& device : {Case{"Advanced", 34, true, {Waveform, {0, 15, 60, 15}, {0, 45, 0, 45}, -1, true}},
                               {"Advanced", 33, true, {Waveform, {0, 15, 60, 15}, {0, 45, 0, 45}}},
                               {"Advanced", 25, true, {Waveform, {0, 15, 60, 15}}},
                               {"Normal", 33, true, {Waveform, {0, 15, 60, 15}}},
                               {"Advanced", 33, false, {Plain}},
                               {"Others", 33, true, {Plain}}}) {
        SCOPED_TRACE(fmt::format("{} on {}", device.setting, device.sdk));
        Restart();
        Assets::Override("Settings/VibrationManager.json", Json().Set("androidVibrator", device.setting).Dump());
        host.device.apiLevel = device.sdk;
        motor.isAvailable = device.hasMotor;
        EXPECT_TRUE(VibrationManager::Instance().Vibrate(Type::NotificationSuccess));
        EXPECT_THAT(std::exchange(motor.vibrations, {}), ElementsAre(device.expected));
    }
}

TEST_F(DeviceTest, VibrationStaysOffAfterARestart) {
    VibrationManager::Instance().Vibrate(Type::ImpactHeavy);
    VibrationManager::Instance().SetEnable(false);
    Restart();
    EXPECT_FALSE(VibrationManager::Instance().Vibrate(Type::ImpactLight));
    EXPECT_THAT(motor.vibrations, ElementsAre(Vibration{Vibration::Kind::OneShot, {40}, {45}}));
}

TEST_F(DeviceTest, SystemVersionIsComparedAsNumbers) {
    using enum Platform::OperatingSystem;
    using PlatformUtility::IsSameVersionOrHigher;
    EXPECT_TRUE(IsSameVersionOrHigher(Android, "9") && IsSameVersionOrHigher(Android, "13"));
    EXPECT_FALSE(IsSameVersionOrHigher(Android, "13.1") || IsSameVersionOrHigher(Ios, "1"));
    host.device.system = Other;
    EXPECT_FALSE(IsSameVersionOrHigher(Other, "1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot extract OS version from string: Desktop"));
}

TEST_F(DeviceTest, ScreenIsMeasuredEitherWayUp) {
    using namespace ScreenUtility;
    host.screen = {.width = 2436, .height = 1125, .dpi = 458, .safeInsets = {.left = 132, .bottom = 63}};
    EXPECT_EQ(GetModels().GetRepresentativeName(), "iPhone X");
    EXPECT_TRUE(IsLandscape() && IsNotchedIphoneModel() && !IsTablet());
    EXPECT_EQ(GetSafestArea(), (Rect{{132, 63}, {2304, 1062}}));

    host.screen = {.width = 1200, .height = 1920, .dpi = 160};
    EXPECT_TRUE(GetModels().IsUndefined() && IsTablet());
    host.screen = {.width = 480, .height = 799, .dpi = 0};
    EXPECT_FALSE(IsTablet());
}

}  // namespace

}  // namespace Cordial::RoverAvizuv

/*
 * Sizes, paints and places the strips behind a banner ad. Show() activates the object, colours
 * both covers and lays them out. The height is not measured from the ad but picked from fixed
 * sizes by mediation, device and screen, then converted from density-independent units to pixels
 * and finally to canvas units.
 */
#include "framework/ads/ui/BannerBackground.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ads/AdManager.h"
#include "framework/device/ScreenUtility.h"
#include "framework/ui/DisplayMetricsUtil.h"
#include "framework/ui/SafeAreaBounds.h"
#include "framework/ui/UIExtensions.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Ads::UI {
namespace {

using namespace RoverAvizuv::UI::DisplayMetricsUtil;

// In density-independent units.
constexpr int LowBanner = 32;
constexpr int StandardBanner = 50;
constexpr int TallBanner = 90;
constexpr int LowScreen = 400;
constexpr int StandardScreen = 720;

int BannerHeightInDp() {
    const AdManager& ads = AdManager::Instance();
    const Platform::Host& host = Runtime::Host();
    // Waterfall banners have one height on all devices, unless dummy ads are in use.
    if (!ads.ShouldUseDummyInterstitialAds() && ads.MediationType() == AdMediationType::MopubWaterfall) {
        return StandardBanner;
    }
    // Has to come before the general test for systems other than Android, which would give an iPad
    // 50 or 32 instead of 90.
    if (host.device.system == Platform::OperatingSystem::Ios && BannerBackground::IsIpad()) {
        return TallBanner;
    }
    if (host.device.system != Platform::OperatingSystem::Android) {
        return ScreenUtility::IsPortrait() ? StandardBanner : LowBanner;
    }
    // With two pixels to the unit the limits are 800 and 1440 pixels: a height of 800 gives 32,
    // 1440 gives 50 and 1600 gives 90.
    if (DpToPx(LowScreen) >= HeightPixel()) {
        return LowBanner;
    }
    return DpToPx(StandardScreen) >= HeightPixel() ? StandardBanner : TallBanner;
}

/// Lays a cover across the safe area, at a fraction of its height.
void PlaceStrip(const Image& cover, float anchor, float pivot) {
    RectTransform& rectangle = cover.Rectangle();
    rectangle.SetAnchors({0, anchor}, {1, anchor});
    rectangle.SetPivot({0.5f, pivot});
    rectangle.SetAnchoredPosition({0, 0});
}

}  // namespace

REGISTER_COMPONENT(BannerBackground);

void BannerBackground::Describe(Fields& fields) {
    fields.Add("_innerCover", innerCover).Add("_outerCover", outerCover).Add("color", color);
}

void BannerBackground::Awake() {
    Owner().KeepAcrossScenes();
    const auto imageAt = [this](const char* path) {
        return Ref<SceneObject>(Owner().Find(path))->GetComponent<Image>();
    };
    // A cover assigned in the asset is kept; the search by path only fills a gap.
    if (!innerCover) {
        innerCover = imageAt("SafeAreaBounds/InnerCover");
    }
    if (!outerCover) {
        outerCover = imageAt("SafeAreaBounds/OuterCover");
    }
}

void BannerBackground::Show(const Color& wanted) {
    Owner().SetActive(true);
    // Only alpha counts, so a red with alpha 0 turns white too.
    color = wanted.a > 0 ? wanted : Colors::White;
    Paint();
    DoLayout(CalcBannerHeight());
}

void BannerBackground::Paint() const {
    innerCover->color = outerCover->color = color;
}

float BannerBackground::CalcBannerHeight() {
    return static_cast<float>(DpToPx(BannerHeightInDp()));
}

void BannerBackground::DoLayout(float height) const {
    // Comes first because the strips are anchored to the safe area.
    if (auto* safeArea = GetComponentInChildren<RoverAvizuv::UI::SafeAreaBounds>()) {
        safeArea->ApplySafeArea();
    }
    // The pivots make the strips grow in opposite directions from the same line. At the top, edge
    // 1, the inner one has pivot 1 and hangs down into the safe area, while the outer one has
    // pivot 0 and reaches up; at the bottom, edge 0, it is the reverse.
    const auto placeAtEdge = [this](float edge) {
        PlaceStrip(*innerCover, edge, edge);
        PlaceStrip(*outerCover, edge, 1 - edge);
        // Needed after a centred layout, which switches the outer cover off.
        outerCover->Owner().SetActive(true);
    };
    switch (AdManager::Instance().BannerPosition()) {
    case AdPosition::TopLeft:
    case AdPosition::TopCenter:
    case AdPosition::TopRight: placeAtEdge(1); break;
    case AdPosition::BottomLeft:
    case AdPosition::BottomCenter:
    case AdPosition::BottomRight: placeAtEdge(0); break;
    case AdPosition::Centered:
        PlaceStrip(*innerCover, 0.5f, 0.5f);
        outerCover->Owner().SetActive(false);
        break;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // The canvas scales its contents, so pixels are divided by its factor: 150 pixels at a factor
    // of 3 become 50 units. The outer cover keeps its own height.
    RoverAvizuv::UI::UIExtensions::SetDeltaHeight(innerCover->Rectangle(),
                                                  canvas ? height / canvas->ScaleFactor() : height);
}

bool BannerBackground::IsIpad() {
    return Runtime::Host().device.model.find("iPad") != std::string::npos;
}

}  // namespace Cordial::RoverAvizuv::Ads::UI

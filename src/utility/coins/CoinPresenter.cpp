#include "utility/coins/CoinPresenter.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "platform/Host.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIImage.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float ReferenceWidth = 1080;
constexpr float ImagesPerCoin = 0.1f;
constexpr int MaxImages = 15;
constexpr int FramesBetweenImages = 2;
constexpr float PopSeconds = 0.5f;
constexpr float EarnSeconds = 0.75f;
constexpr float MinPopDistance = 130;
constexpr float MaxPopDistance = 150;
/// The counter starts this long before the first coin reaches it.
constexpr float CounterLeadSeconds = 0.25f;
constexpr float CountSecondsPerImage = 0.08f;
constexpr float VibratingShare = 0.8f;
constexpr float HopInterval = 0.1f;
constexpr float HopHeight = 150;
constexpr float ShrinkSeconds = 0.3f;
constexpr float HopCountSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CoinPresenter);

void CoinPresenter::Describe(Fields& fields) {
    fields.Require("imagePool", imagePool)
        .Require("coinNumTextPos", coinNumTextPos)
        .Require("coinNumTexts", coinNumTexts);
}

float CoinPresenter::ScreenSizeRate() {
    const auto width = static_cast<float>(Runtime::Host().screen.width);
    const Camera* camera = Camera::Main();
    if (camera && camera->orthographic) {
        return 2 * camera->ViewportToWorldPoint({1, 0, 1}).x / camera->orthographicSize * ReferenceWidth / width;
    }
    return width / ReferenceWidth;
}

void CoinPresenter::Init() {
    StopAllRoutines();
    countsUnderWay = 0;
    imagePool->ReturnAllInstance();
    MyUserDataManager& user = *MyUserDataManager::Instance();
    user.OnCoinNumChanged().RemoveListenersOf(*this);
    user.OnCoinNumChanged().AddListener(*this, [this](int) { FollowBalance(); });
    ShowNumber(user.CoinNumToShow());
}

void CoinPresenter::PresentCoin(int coinNum, Vec3 origin, int startCoinNum, Action<> callback) {
    // nearbyint takes halves to the even neighbour.
    const int imageCount = std::clamp(Saturate<int>(std::nearbyint(coinNum * ImagesPerCoin)), 0, MaxImages);
    StartRoutine(Burst(imageCount, origin, std::move(callback)));
    StartRoutine(CountUpAfter(PopSeconds + EarnSeconds - CounterLeadSeconds, startCoinNum, coinNum,
                              imageCount * CountSecondsPerImage));
}

void CoinPresenter::CountUpText(int start, int end, float duration, bool vibrate) {
    if (vibrate) {
        StartRoutine(QBUtilities::ScalableFloatLerp(duration * VibratingShare, [](float) {
            MyVibrationManager::Instance().Vibrate(VibrationType::SelectionChange, false);
        }));
    }
    StartRoutine(Count(start, end, duration));
}

void CoinPresenter::PlayShortAnimation(int coinNum, Vec3 origin, float popingDuration) {
    for (int i = 0; i < coinNum; ++i) {
        StartRoutine(Hop(origin, i * HopInterval, popingDuration));
    }
    MyUserDataManager& user = *MyUserDataManager::Instance();
    StartRoutine(CountUpAfter(popingDuration, user.CurrentCoinNum(), coinNum, HopCountSeconds));
    user.EarnCoin(coinNum);
}

Routine CoinPresenter::Burst(int imageCount, Vec3 origin, Action<> callback) {
    for (int i = 0; i < imageCount; ++i) {
        for (int frame = 0; i > 0 && frame < FramesBetweenImages; ++frame) {
            co_await NextFrame();
        }
        StartRoutine(FlyToCounter(origin));
    }
    co_await Seconds(PopSeconds + EarnSeconds);
    ActionExtentions::SafeInvoke(callback);
}

Routine CoinPresenter::FlyToCounter(Vec3 origin) {
    const Ref<UGUIImage> coin = TakeCoin();
    Random& random = Random::Shared();
    const float distance = random.Range(MinPopDistance, MaxPopDistance) * ScreenSizeRate();
    const Vec2 direction = -Normalized(Vec2{random.Range(-1.0f, 1.0f), random.Range(0.0f, 1.0f)});
    const Vec3 midway = origin + Vec3(direction * distance, 0);
    co_await QBUtilities::ScalableFloatLerp(
        PopSeconds, [&](float t) { coin->Owner().SetPosition(Lerp(origin, midway, Easing::OutQuad(t))); });
    co_await QBUtilities::ScalableFloatLerp(EarnSeconds, [&](float t) {
        coin->Owner().SetPosition(Lerp(midway, coinNumTextPos->Position(), Easing::OutCubic(t)));
    });
    imagePool->ReturnInstance(*coin);
}

Routine CoinPresenter::Hop(Vec3 origin, float delay, float duration) {
    co_await RealSeconds(delay);
    const Ref<UGUIImage> coin = TakeCoin();
    const Vec3 start(Vec2(Ref<Camera>(Camera::Main())->WorldToScreenPoint(origin)), 0);
    const Vec3 top = start + Axis::Up * (HopHeight * ScreenSizeRate());
    co_await QBUtilities::ScalableFloatLerp(
        duration, [&](float t) { coin->Owner().SetPosition(Lerp(start, top, Easing::OutQuad(t))); });
    co_await QBUtilities::ScalableFloatLerp(ShrinkSeconds,
                                            [&](float t) { coin->Owner().SetLocalScale(Vec3(1 - Clamp01(t))); });
    imagePool->ReturnInstance(*coin);
}

Routine CoinPresenter::CountUpAfter(float delay, int start, int gain, float duration) {
    ++countsUnderWay;
    co_await RealSeconds(delay);
    CountUpText(start, SaturatingAdd(start, gain), duration, true);
    --countsUnderWay;
}

Routine CoinPresenter::Count(int start, int end, float duration) {
    ++countsUnderWay;
    co_await QBUtilities::UnscalableFloatLerp(
        duration, [=, this](float t) { ShowNumber(Saturate<int>(Lerp<double>(start, end, t))); });
    --countsUnderWay;
    FollowBalance();
}

void CoinPresenter::FollowBalance() {
    if (countsUnderWay == 0) {
        ShowNumber(MyUserDataManager::Instance()->CoinNumToShow());
    }
}

UGUIImage& CoinPresenter::TakeCoin() {
    UGUIImage& coin = imagePool->GetInstance();
    coin.Owner().SetLocalScale(Vec3(1));
    return coin;
}

void CoinPresenter::ShowNumber(int number) {
    for (const Ref<AbstractUGUIText>& text : coinNumTexts) {
        text->SetText(std::to_string(number));
    }
}

}  // namespace Cordial

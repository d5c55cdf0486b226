/*
 * Animates coin gains and keeps the counter texts in step with the balance. A gain runs on two
 * tracks started together: routines that take pooled images, move them and hand them back, and a
 * delayed count that steps the number up. countsUnderWay ties the two to the balance: while it is
 * above zero, changes of the balance leave the texts alone, and the last count to end shows the
 * true figure. Init comes first, as it subscribes to the balance.
 */
#include "utility/coins/CoinPresenter.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIImage.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float ImagesPerCoin = 0.1f;
constexpr int MaxImages = 15;
constexpr int FramesBetweenImages = 2;
constexpr float PopSeconds = 0.5f;
constexpr float EarnSeconds = 0.75f;
constexpr float MinPopDistance = 130;
constexpr float MaxPopDistance = 150;
/// The counter starts this long before the first coin reaches it.
constexpr float CounterLeadSeconds = 0.25f;
// At the cap of 15 images the count lasts 1.2 seconds.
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

void CoinPresenter::Init() {
    // Stopped routines do not reach their own last lines, so the next two lines stand in for them:
    // a mark left in countsUnderWay would keep FollowBalance silent, and coins in mid-flight would
    // stay out of the pool.
    StopAllRoutines();
    countsUnderWay = 0;
    imagePool->ReturnAllInstance();
    MyUserDataManager& user = *MyUserDataManager::Instance();
    // Init may run again, and must not leave two listeners behind.
    user.OnCoinNumChanged().RemoveListenersOf(*this);
    user.OnCoinNumChanged().AddListener(*this, [this](int) { FollowBalance(); });
    ShowNumber(user.CoinNumToShow());
}

// For 120 coins, 12 images fly, and the count starts after 0.5 + 0.75 - 0.25 = 1 second and lasts
// 12 * 0.08 = 0.96. A gain of 4 rounds to no image: the count then has no length, yet the callback
// still comes.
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
    // The start is read before EarnCoin credits the gain. With 100 coins and a gain of 5 the count
    // runs from 100 to 105; read afterwards, it would run from 105 to 110.
    StartRoutine(CountUpAfter(popingDuration, user.CurrentCoinNum(), coinNum, HopCountSeconds));
    user.EarnCoin(coinNum);
}

Routine CoinPresenter::Burst(int imageCount, Vec3 origin, Action<> callback) {
    // Where the pool stands, the pixel holds for the later coins too, whatever the window does meanwhile.
    const Vec3 inPool = imagePool->Owner().ToLocal(origin);
    for (int i = 0; i < imageCount; ++i) {
        // The first coin leaves without a wait, so 15 coins spread over 28 frames.
        for (int frame = 0; i > 0 && frame < FramesBetweenImages; ++frame) {
            co_await NextFrame();
        }
        StartRoutine(FlyToCounter(imagePool->Owner().ToWorld(inPool)));
    }
    // Timed from the launch of the last coin, to let it land before the callback.
    co_await Seconds(PopSeconds + EarnSeconds);
    ActionExtentions::SafeInvoke(callback);
}

// A coin flies by anchored positions, in canvas units, which hold when the window changes its shape, and what it
// heads for is looked up at every tick.
Routine CoinPresenter::FlyToCounter(Vec3 origin) {
    const Ref<UGUIImage> coin = TakeCoin();
    const Ref<RectTransform> rect = coin->Rectangle();
    Random& random = Random::Shared();
    const float distance = random.Range(MinPopDistance, MaxPopDistance);
    // The y part is drawn from 0 to 1 and then negated, so coins pop sideways or downwards before
    // they turn to the counter.
    const Vec2 direction = -Normalized(Vec2{random.Range(-1.0f, 1.0f), random.Range(0.0f, 1.0f)});
    const Vec2 start = rect->AnchoredPositionAt(Vec2(origin));
    const Vec2 midway = start + direction * distance;
    // The lambdas hold locals by reference, which works because the coroutine keeps them alive
    // while it waits here.
    co_await QBUtilities::ScalableFloatLerp(
        PopSeconds, [&](float t) { rect->SetAnchoredPosition(Lerp(start, midway, Easing::OutQuad(t))); });
    co_await QBUtilities::ScalableFloatLerp(EarnSeconds, [&](float t) {
        const Vec2 counter = rect->AnchoredPositionAt(Vec2(coinNumTextPos->Position()));
        rect->SetAnchoredPosition(Lerp(midway, counter, Easing::OutCubic(t)));
    });
    imagePool->ReturnInstance(*coin);
}

Routine CoinPresenter::Hop(Vec3 origin, float delay, float duration) {
    co_await RealSeconds(delay);
    const Ref<UGUIImage> coin = TakeCoin();
    const Ref<RectTransform> rect = coin->Rectangle();
    const Ref<Camera> camera = Camera::Main();
    Vec2 start = rect->AnchoredPosition();
    // The world point is projected anew at each tick, so the hop stays above it when the camera
    // moves. Once the camera is gone, the last start stands.
    co_await QBUtilities::ScalableFloatLerp(duration, [&](float t) {
        if (camera) {
            start = rect->AnchoredPositionAt(Vec2(camera->WorldToScreenPoint(origin)));
        }
        rect->SetAnchoredPosition(start + Vec2(0, HopHeight * Easing::OutQuad(t)));
    });
    // The coin goes back to the pool at scale 0, which is why TakeCoin resets the scale.
    co_await QBUtilities::ScalableFloatLerp(ShrinkSeconds,
                                            [&](float t) { coin->Owner().SetLocalScale(Vec3(1 - Clamp01(t))); });
    imagePool->ReturnInstance(*coin);
}

Routine CoinPresenter::CountUpAfter(float delay, int start, int gain, float duration) {
    // Marked before the wait, so that a credit made meanwhile does not move the text ahead of the
    // coins. The mark is dropped only after CountUpText has started Count, which sets its own.
    ++countsUnderWay;
    co_await RealSeconds(delay);
    CountUpText(start, SaturatingAdd(start, gain), duration, true);
    --countsUnderWay;
}

Routine CoinPresenter::Count(int start, int end, float duration) {
    ++countsUnderWay;
    // Interpolated in double, since a float holds whole numbers exactly only up to 16,777,216.
    co_await QBUtilities::UnscalableFloatLerp(
        duration, [=, this](float t) { ShowNumber(Saturate<int>(Lerp<double>(start, end, t))); });
    --countsUnderWay;
    // Has to follow the decrement, or the last count would still find itself under way and skip
    // the update.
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

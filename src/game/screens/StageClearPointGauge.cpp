/*
 * Keeps a saved total of points from 0 to 100 and plays the animation that shows it growing.
 * Saving and showing are separate steps: SavePoints writes the new total at once, while ShowPoints
 * animates between two totals that its caller passes, so the picture can lag behind what is saved.
 * A fill that ends at the maximum goes on to the present's flight and then raises
 * OnFullPointEvent. None of this resets the saved total; only Empty does.
 */
#include "game/screens/StageClearPointGauge.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/ScreenEffects.h"
#include "platform/Log.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/MomentParticle.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIImage.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float FillSeconds = 0.7f;
constexpr float SwellSeconds = 0.2f;
constexpr float Swell = 0.2f;
constexpr float ShakeSeconds = 1;
constexpr ShakeStyle Trembling{.strength = 5, .vibrato = 40, .randomness = 90, .fadesOut = false};
constexpr float BeatSeconds = 0.25f;

float Rate(float points) {
    // The float parameter keeps this from being an integer division: 70 points give 0.7, not 0.
    return points / StageClearPointGauge::Max;
}

std::string Percent(int points) {
    return std::to_string(points) + "%";
}

}  // namespace

REGISTER_COMPONENT(StageClearPointGauge);

void StageClearPointGauge::Describe(Fields& fields) {
    fields.Require("gaugeImage", gaugeImage).Require("gaugeImageFull", gaugeImageFull);
    fields.Require("text", text).Require("particle", particle);
}

void StageClearPointGauge::Awake() {
    // Taken before a flight can move the present, since Fill and SendPresentOff both put it back
    // here.
    presentHome = gaugeImageFull->Rectangle().AnchoredPosition();
    gaugeImage->GetImage().SetFillAmount(Rate(CurrentPoint()));
}

void StageClearPointGauge::HideText() {
    text->SetAlpha(0);
}

void StageClearPointGauge::Refresh(int shown) {
    const float rate = Rate(shown);
    Log::Debug("rate = {}", rate);
    gaugeImageFull->Owner().SetActive(false);
    gaugeImage->GetImage().SetFillAmount(rate);
    text->SetAlpha(0);
    text->SetText(Percent(shown));
}

int StageClearPointGauge::SavePoints(int value) {
    const int start = CurrentPoint();
    // The saturating sum cannot wrap round to a negative number before the clamp sees it.
    stageClearPoint.SetValue(std::clamp(SaturatingAdd(start, value), 0, Max));
    return start;
}

RoutineHandle StageClearPointGauge::ShowPoints(int start, int end) {
    return StartRoutine(Fill(start, end));
}

RoutineHandle StageClearPointGauge::AddPoint(int value) {
    // The end is read back after the save, so it is already clamped: 95 points plus 10 fill from
    // 95 to 100, and the present flies.
    const int start = SavePoints(value);
    return ShowPoints(start, CurrentPoint());
}

void StageClearPointGauge::OnFullPoint() {
    OnFullPointEvent.Invoke();
}

void StageClearPointGauge::Empty() {
    stageClearPoint.SetValue(0);
}

Routine StageClearPointGauge::Fill(int start, int end) {
    // A flight that was cut off left the present somewhere on its way.
    gaugeImageFull->Rectangle().SetAnchoredPosition(presentHome);
    StartRoutine(ScreenEffects::PopIn(gaugeImageFull->Owner(), FillSeconds));
    text->SetAlpha(1);
    co_await QBUtilities::ScalableFloatLerp(FillSeconds, [&](float t) {
        // The bar eases in while the number runs evenly, so they part on the way and meet at the
        // end. From 20 to 60 at t = 0.5, the text says 40% while the bar stands at 0.3.
        gaugeImage->GetImage().SetFillAmount(Rate(Lerp<float>(start, end, Easing::InQuad(t))));
        text->SetText(Percent(static_cast<int>(Lerp<float>(start, end, t))));
    });
    // Tests the end that was passed in, not the saved points. Listeners hear of it only once the
    // present is hidden and back home.
    if (end == Max) {
        co_await SendPresentOff();
        OnFullPoint();
    }
}

Routine StageClearPointGauge::SendPresentOff() {
    const Ref<SceneObject> present = gaugeImageFull->Owner();
    co_await QBUtilities::ScalableFloatLerp(
        SwellSeconds, [&](float t) { present->SetLocalScale(Vec3(1 + Swell * Clamp01(Easing::Yoyo(t)))); });
    particle->Play();
    co_await Seconds(BeatSeconds);

    MyVibrationManager::Instance().Vibrate(VibrationType::NotificationSuccess, false);
    co_await Tween::Shake(*present, ShakeSeconds, Trembling).Finished();

    // By anchored positions, to a whole present's height above the window's top edge wherever that stands at each
    // tick, so that a window that changes its shape on the way neither keeps it in view nor leaves it out of place.
    const Ref<RectTransform> rect = gaugeImageFull->Rectangle();
    co_await QBUtilities::ScalableFloatLerp(BeatSeconds, [&](float t) {
        const float away = rect->AnchoredPositionAt(UiSystem::ScreenRect().max).y + rect->Size().y;
        rect->SetAnchoredPosition(Lerp(presentHome, Vec2(presentHome.x, away), t));
    });
    co_await Seconds(BeatSeconds);
    // Hidden before it is moved, so that the jump back home is not seen.
    present->SetActive(false);
    rect->SetAnchoredPosition(presentHome);
}

}  // namespace Cordial

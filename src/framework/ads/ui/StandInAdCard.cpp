#include "framework/ads/ui/StandInAdCard.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "platform/Host.h"
#include "platform/services/AdScreen.h"

namespace Cordial::RoverAvizuv::Ads::UI {
namespace {

Platform::AdScreen& Screen() {
    return Runtime::Host().Service<Platform::AdScreen>();
}

}  // namespace

REGISTER_COMPONENT(StandInAdCard);

void StandInAdCard::Install() {
    Screen().presenter = [] { Instantiate(*Assets::Load<Template>("Templates/Ads/StandInAd")); };
}

void StandInAdCard::Describe(Fields& fields) {
    fields.Require("closeButton", closeButton)
        .Require("closeHint", closeHint)
        .Require("rewardRow", rewardRow)
        .Require("progress", progress)
        .Require("waitingSign", waitingSign)
        .Require("earnedSign", earnedSign);
}

void StandInAdCard::Awake() {
    Owner().KeepAcrossScenes();
    closeButton->onClick.AddListener(*this, [this] { Close(); });
    closeHint->SetActive(!Screen().OffersReward());
    rewardRow->SetActive(Screen().OffersReward());
    shownAt = Time::RealNow();
    gameTimeScale = Time::Scale();
    Time::SetScale(0);
    // Sets the bar and signs at once, so they do not start in their authored state.
    Update();
}

void StandInAdCard::Update() {
    // Measured in real time, since game time stands still under the card.
    progress->SetFillAmount(static_cast<float>((Time::RealNow() - shownAt) / Platform::AdScreen::SecondsToReward));
    waitingSign->SetActive(!Screen().IsRewardEarned());
    earnedSign->SetActive(Screen().IsRewardEarned());
}

void StandInAdCard::Close() {
    // A scale that something else has set meanwhile is left alone.
    if (Time::Scale() == 0) {
        Time::SetScale(gameTimeScale);
    }
    Screen().Close();
    Owner().Destroy();
}

}  // namespace Cordial::RoverAvizuv::Ads::UI

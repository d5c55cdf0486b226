/*
 * Shows the three windows of a challenge: the offer, the time-out and the completion. Each fills
 * its texts from the current challenge before it opens, and its buttons close it and pass control
 * on to the manager, often through an ad. The base class connects the buttons to OnOk and OnNo,
 * which the panels override. Leaving after a time-out or a completion goes through an
 * interstitial, whose callback returns to normal play.
 */
#include "game/challenge/ChallengePanels.h"

#include "engine/assets/Fields.h"
#include "game/ads/MyAdManager.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/screens/LanguageTranslater.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/ui/UGUIButton.h"
#include "utility/ui/UIText.h"

#include <fmt/format.h>

namespace Cordial {

using WordId = LanguageTranslater::WordId;

namespace {

// CurrentData must be chosen before a panel that reads it is activated, as it is dereferenced
// unchecked.
ChallengeData& Challenge() {
    return *ChallengeManager::Instance()->CurrentData;
}

// A free function, so the ad's callback holds no reference to a panel.
void ReturnToNormalPlay() {
    ChallengeManager::Instance()->ReturnToNormalPlay();
}

}  // namespace

REGISTER_COMPONENT(SuggestStartChallengePanel);
REGISTER_COMPONENT(FailedChallengePanel);
REGISTER_COMPONENT(CompletedChallengePanel);

void BaseChallengeScenePanel::Describe(Fields& fields) {
    ModalPanel::Describe(fields);
    fields.Require("okButton", okButton).Add("noButton", noButton).Require("rewardValue", rewardValue);
}

void BaseChallengeScenePanel::Awake() {
    ModalPanel::Awake();
    okButton->AddListener(*this, [this] { OnOk(); });
    // The refusing button may be absent, so a panel can offer just one way on.
    if (noButton) {
        noButton->AddListener(*this, [this] { OnNo(); });
    }
}

void SuggestStartChallengePanel::Describe(Fields& fields) {
    BaseChallengeScenePanel::Describe(fields);
    fields.Require("targetTime", targetTime);
    fields.Require("rewardAdMessage", rewardAdMessage).Require("interstitialAd", interstitialAd);
}

void SuggestStartChallengePanel::Activate() {
    targetTime->SetText(fmt::format("{}", Challenge().TargetClearTime));
    rewardValue->SetText(std::to_string(Challenge().RewardCoinNum));
    const bool costsVideo = ChallengeManager::Instance()->ShouldShowRewardVideo;
    rewardAdMessage->SetActive(costsVideo);
    interstitialAd->SetActive(!costsVideo);
    ModalPanel::Activate();
}

void SuggestStartChallengePanel::OnOk() {
    Deactivate();
    ChallengeManager::Instance()->StartChallengeMode();
}

void SuggestStartChallengePanel::OnNo() {
    Deactivate();
    ChallengeManager::Instance()->DeclineOffer();
}

void FailedChallengePanel::Describe(Fields& fields) {
    BaseChallengeScenePanel::Describe(fields);
    fields.Require("addTime", addTime);
}

void FailedChallengePanel::Activate() {
    // The seconds are kept, so the time promised in the text is the time that OnOk later grants.
    extraTime = Challenge().ExtraTime;
    rewardValue->SetText(std::to_string(Challenge().CoinsToWin()));
    LanguageTranslater& words = *LanguageTranslater::Instance();
    words.Write(*addTime, fmt::format("{}{}{}", words.GetText(WordId::Add), extraTime, words.GetText(WordId::AddSec)));
    ModalPanel::Activate();
}

void FailedChallengePanel::OnOk() {
    Deactivate();
    // The seconds are copied into the callback, so granting them does not need the panel. If the
    // video grants nothing, the panel comes back and the player can choose again.
    MyAdManager::Instance().ShowRewardVideo(
        "AddTime", [seconds = extraTime] { ChallengeManager::Instance()->ResumeChallengeMode(seconds); },
        [self = Ref(this)] {
            if (self) {
                self->Activate();
            }
        });
}

void FailedChallengePanel::OnNo() {
    Deactivate();
    MyAdManager::Instance().ShowGameOverInterstitial(ReturnToNormalPlay);
}

void CompletedChallengePanel::Show(int bankedCoins) {
    // The coins are in the bank already; the amount is kept for the text and for OnOk to present.
    coins = bankedCoins;
    Activate();
}

void CompletedChallengePanel::Activate() {
    rewardValue->SetText(std::to_string(coins));
    // OnOk hides the button, so it must be switched on again for the next completion.
    okButton->Owner().SetActive(true);
    ModalPanel::Activate();
}

void CompletedChallengePanel::OnOk() {
    // Hidden first, so a second press cannot come while the coins are being presented.
    okButton->Owner().SetActive(false);
    // A repeated completion pays 0, so there is nothing to present and the panel leaves at once.
    if (coins == 0) {
        Leave();
        return;
    }
    // The amount is taken and cleared in one step: with 1000, the call gets 1000 and coins is left
    // at 0. The panel leaves when the presentation calls back.
    QuarryUtilities::MyUserDataManager::Instance()->PresentEarnedCoin(std::exchange(coins, 0), [self = Ref(this)] {
        if (self) {
            self->Leave();
        }
    });
}

void CompletedChallengePanel::Leave() {
    Deactivate();
    MyAdManager::Instance().ShowChallengeModeInterstitial(ReturnToNormalPlay);
}

}  // namespace Cordial

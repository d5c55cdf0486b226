#pragma once

#include "game/screens/ModalPanel.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
class UGUIButton;
}  // namespace QuarryUtilities

/// A card about the current challenge, with its reward and two answers.
class BaseChallengeScenePanel : public ModalPanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

protected:
    virtual void OnOk() {}
    virtual void OnNo() {}

    Ref<QuarryUtilities::UGUIButton> okButton;
    Ref<QuarryUtilities::UGUIButton> noButton;  ///< May be absent.
    Ref<QuarryUtilities::AbstractUGUIText> rewardValue;
};

/// Offers a challenge that has just been unlocked.
class SuggestStartChallengePanel : public BaseChallengeScenePanel {
public:
    void Describe(Fields& fields) override;
    void Activate() override;

private:
    void OnOk() override;
    void OnNo() override;

    Ref<QuarryUtilities::AbstractUGUIText> targetTime;
    Ref<SceneObject> rewardAdMessage;
    Ref<SceneObject> interstitialAd;
};

/// Offers extra time for a video when the time is up, and comes back if the video grants nothing.
class FailedChallengePanel : public BaseChallengeScenePanel {
public:
    void Describe(Fields& fields) override;
    void Activate() override;

private:
    void OnOk() override;
    void OnNo() override;

    Ref<QuarryUtilities::AbstractUGUIText> addTime;
    float extraTime = 0;
};

/// Pays for a challenge's first completion, and leads back to normal play.
class CompletedChallengePanel : public BaseChallengeScenePanel {
public:
    /// Shows the coins that the completion has won, already banked; its button presents them.
    void Show(int bankedCoins);
    void Activate() override;

private:
    void OnOk() override;
    void Leave();

    int coins = 0;  ///< Banked, and not yet presented.
};

}  // namespace Cordial

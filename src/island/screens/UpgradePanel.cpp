/*
 * Runs the sheet that sells building levels for coins and bonus levels for a rewarded video.
 * CurrentSquareID selects the plot, and prices, yields and the locked state are looked up from it
 * on each call, so nothing is cached when the plot changes. Show and Hide slide the sheet and,
 * with zoom, move the camera and swap places with the collect panel. IsButtonActive lets one
 * purchase through at a time: it is cleared when a slide or purchase starts, and set again when
 * the sheet has arrived, the level is granted or the video fails.
 */
#include "island/screens/UpgradePanel.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "island/ZarodivaManager.h"
#include "island/economy/Currencies.h"
#include "island/plots/ZarodivaBonus.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/screens/CollectPanel.h"
#include "island/screens/HeaderPanel.h"
#include "island/support/Feedback.h"
#include "island/support/TapMashBlocker.h"
#include "island/support/UIGrayScaler.h"
#include "island/view/ZarodivaCameraManager.h"

namespace Cordial::Zarodiva {

using RoverAvizuv::Ads::AdManager;

namespace {

constexpr Vec3 HideOffset{0, -1000, 0};
constexpr float SlideSeconds = 0.25f;
constexpr Vec3 ZoomOffset{0, -4, 4};
constexpr float ZoomSeconds = 0.5f;
constexpr float SpinDegreesPerTick = 5;
constexpr int FlyingBuildingStars = 10;
constexpr int FlyingBonusStars = 30;
constexpr float NoticeFadeSeconds = 0.2f;
constexpr float NoticeHoldSeconds = 4;

void ShowLevel(const std::vector<Ref<Text>>& texts, Image& gauge, int level, int maxLevel) {
    for (const auto& text : texts) {
        text->text = fmt::format("{} / {}", level, maxLevel);
    }
    gauge.SetFillAmount(static_cast<float>(level) / static_cast<float>(maxLevel));
}

void ShowBlockOf(const Component& member, bool isShown) {
    // Switches the parent, so the icons or labels grouped with the member go with it.
    member.Owner().Parent()->SetActive(isShown);
}

/// Leaves x to the finger.
void MoveCameraInYAndZ(Vec3 to) {
    SceneObject& camera = ZarodivaCameraManager::CameraObject();
    // Each step writes back the x the camera has at that moment, so a drag or the separate x tween
    // in Show can run at the same time without being overwritten.
    Tween::To(
        camera, [&camera] { return camera.LocalPosition(); },
        [&camera](Vec3 at) { camera.SetLocalPosition({camera.LocalPosition().x, at.y, at.z}); }, to, ZoomSeconds);
}

}  // namespace

REGISTER_COMPONENT(UpgradePanel);

void UpgradePanel::Describe(Fields& fields) {
    fields.Require("buttonBuilding", buttonBuilding).Require("textBuildingUpgradeCoin", textBuildingUpgradeCoin);
    fields.Require("textBuildingEarnStar", textBuildingEarnStar).Require("textBuildingEarnCoin", textBuildingEarnCoin);
    fields.Require("textBuildingLevels", textBuildingLevels).Require("imageBuildingStar", imageBuildingStar);
    fields.Require("imageBuildingLevelGauge", imageBuildingLevelGauge).Require("imageBuildingBase", imageBuildingBase);
    fields.Require("lockedBuilding", lockedBuilding).Require("maxBuilding", maxBuilding);
    fields.Require("groupBuildingNotEnough", groupBuildingNotEnough);

    fields.Require("buttonBonus", buttonBonus).Require("textBonusRateCoin", textBonusRateCoin);
    fields.Require("textBonusEarnStar", textBonusEarnStar).Require("textBonusLevels", textBonusLevels);
    fields.Require("imageBonusLevelGauge", imageBonusLevelGauge).Require("imageBonusStar", imageBonusStar);
    fields.Require("imageBonusLoding", imageBonusLoding).Require("imageBonusVideo", imageBonusVideo);
    fields.Require("lockedBonus", lockedBonus).Require("maxBonus", maxBonus).Require("imageBonusBase", imageBonusBase);
}

void UpgradePanel::AwakeValidly() {
    DefaultCameraPositon = ZarodivaCameraManager::CameraObject().Position();
    buttonBuilding->onClick.AddListener(*this, [this] { OnTapBuildingButton(); });
    buttonBonus->onClick.AddListener(*this, [this] { OnTapBonusButton(); });
    // The position set in the scene is where the sheet rests when shown. It must be stored before
    // the sheet is moved away, since the hidden position is derived from it: a shown y of 0 gives
    // a hidden y of -1000.
    ShowLocalPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(HideLocalPosition());
}

void UpgradePanel::LateUpdate() {
    // Covers the time before a plot is chosen as well, when Square() is empty and could not be
    // read below.
    if (Locked()) {
        return;
    }
    UIGrayScaler& scaler = UIGrayScaler::Instance();
    // Grey means too few coins. A finished building has no price to meet, so it is left out.
    scaler.SetGray(*imageBuildingBase, !Square()->IsMaxBuildingLevel() && !CanPay());

    // Beside a finished building too, or the bonus half would go on showing whatever the last plot had.
    const bool hasVideo = AdManager::Instance().IsRewardBasedVideoLoaded();
    imageBonusVideo->Owner().SetActive(hasVideo);
    scaler.SetGray(*imageBonusBase, !hasVideo);
    SceneObject& spinner = imageBonusLoding->Owner();
    spinner.SetActive(!hasVideo);
    // Turns 5 degrees per call, a full circle in 72 calls. Normalizing keeps rounding errors from
    // building up in a rotation that is multiplied again and again.
    if (spinner.IsActiveInHierarchy()) {
        spinner.SetLocalRotation(
            glm::normalize(spinner.LocalRotation() * AngleAxis(SpinDegreesPerTick, -Axis::Forward)));
    }
}

void UpgradePanel::Show(bool zoom) {
    if (IsShow) {
        return;
    }
    // Ends a notice left from the last visit, so that it does not come back with the sheet. With
    // alpha at 0, ShowNotEnough can also start a new one at once.
    BuildingSequence.Kill();
    groupBuildingNotEnough->alpha = 0;
    Slide(HideLocalPosition(), ShowLocalPosition, [this] {
        IsShow = true;
        IsEffecting = false;
        IsButtonActive = true;
    });
    if (zoom) {
        // The collect panel makes way here and comes back in Hide once the camera has had time to
        // return.
        CollectPanel::Instance().Hide();
        MoveCameraInYAndZ(DefaultCameraPositon + ZoomOffset);
        Tween::LocalMoveX(ZarodivaCameraManager::CameraObject(), ZarodivaCameraManager::XFacing(*Square()),
                          ZoomSeconds);
    }
}

void UpgradePanel::Hide(bool zoom) {
    if (!IsShow) {
        return;
    }
    Slide(ShowLocalPosition, HideLocalPosition(), [this] { IsShow = false; });
    if (!zoom) {
        // IsShow turns false when the slide ends, but this flag lasts until the sheet has slid in
        // again. It keeps the payout markers hidden during the level-up between the two.
        IsEffecting = true;
        return;
    }
    MoveCameraInYAndZ(DefaultCameraPositon);
    // The container outlives the scene.
    RoverAvizuv::DoAfterSeconds(RoverAvizuv::MainThreadActionContainer::Instance(), ZoomSeconds,
                                [panel = Ref(CollectPanel::Instance())] {
                                    // The scene may have been left during the wait, so the
                                    // reference is tested before use.
                                    if (panel) {
                                        panel->Show(false);
                                    }
                                });
}

Vec3 UpgradePanel::HideLocalPosition() const {
    return ShowLocalPosition + HideOffset;
}

// Buttons stay dead during a slide, and only the arrival in Show wakes them again. The running
// slide is killed first, so that two tweens never pull the sheet in different directions.
void UpgradePanel::Slide(Vec3 from, Vec3 to, Action<> onArrival) {
    IsButtonActive = false;
    sequence.Kill();
    Owner().SetLocalPosition(from);
    sequence = Tween::LocalMove(Owner(), to, SlideSeconds).OnComplete(std::move(onArrival));
}

void UpgradePanel::UpdateBuildingView() const {
    // Reads through the reference without a test, so a plot must have been chosen before this is
    // called.
    const ZarodivaSquare& square = *Square();
    ShowLevel(textBuildingLevels, *imageBuildingLevelGauge, square.BuildingLevel(), square.BuildingMaxLevel());
    const bool isMax = !Locked() && square.IsMaxBuildingLevel();
    // A plot is locked, for sale or finished. The price appears only when it is for sale, while
    // the yield of the next level is shown for a locked plot too.
    const bool isForSale = !Locked() && !isMax;
    lockedBuilding->SetActive(Locked());
    maxBuilding->SetActive(isMax);
    ShowBlockOf(*textBuildingEarnCoin, !isMax);
    ShowBlockOf(*textBuildingUpgradeCoin, isForSale);
    textBuildingEarnStar->text = isMax ? "" : std::to_string(EarnStarNext());
    textBuildingEarnCoin->text = isMax ? "" : std::to_string(EarnCoinNext());
    textBuildingUpgradeCoin->text = isForSale ? std::to_string(UpgradeCoinNext()) : "";
}

void UpgradePanel::UpdateBonusView() const {
    const ZarodivaSquare& square = *Square();
    ShowLevel(textBonusLevels, *imageBonusLevelGauge, square.BonusLevel(), square.BonusMaxLevel());
    const bool isMax = !Locked() && square.IsMaxBonusLevel();
    lockedBonus->SetActive(Locked());
    maxBonus->SetActive(isMax);
    ShowBlockOf(*textBonusRateCoin, !isMax);
    ShowBlockOf(*imageBonusVideo, !Locked() && !isMax);
    textBonusRateCoin->text = isMax ? "" : fmt::format("+{}%", BonusRateCoinNext());
    textBonusEarnStar->text = isMax ? "" : std::to_string(BonusEarnStarNext());
}

void UpgradePanel::OnTapBuildingButton() {
    if (TapMashBlocker::Instance().IsMash() || Square()->IsMaxBuildingLevel()) {
        return;
    }
    // The price is tested before the lock and before IsButtonActive, so the notice can appear even
    // when a purchase could not go ahead.
    if (!CanPay()) {
        ShowNotEnough();
    } else if (!Locked() && IsButtonActive) {
        // Cleared before the purchase is queued, so a second tap cannot queue another one.
        // BuyBuildingLevel sets it again.
        IsButtonActive = false;
        ConfirmTap();
        Sequence(*this).AppendCallback([this] { BuyBuildingLevel(); });
    }
}

void UpgradePanel::OnTapBonusButton() {
    if (TapMashBlocker::Instance().IsMash() || Square()->IsMaxBonusLevel() || Locked() || !IsButtonActive) {
        return;
    }
    IsButtonActive = false;
    ConfirmTap();
    // The video reports back later, when the panel may be gone, so the callbacks hold a reference
    // they can test instead of a bare this.
    const Ref self = this;
    const auto onReward = [self](const auto&) {
        if (self) {
            // The grant runs from a sequence bound to the panel, not inside the ad callback
            // itself.
            Sequence(*self).AppendCallback([self] { self->GrantBonusLevel(); });
        }
    };
    const auto onFailure = [self](AdManager::Error) {
        if (self) {
            // No level was granted, so the button is released here; after a reward GrantBonusLevel
            // does it.
            self->IsButtonActive = true;
        }
    };
    AdManager::Instance().ShowRewardBasedVideoWithKey("ZarodivaAreaUpgrade", onReward, onFailure);
}

void UpgradePanel::BuyBuildingLevel() {
    // Price and stars are read before UpgradeBuilding because both are looked up for the next
    // level; read afterwards, they could already belong to the level after it.
    ZarodivaCoinManager::Instance().Spend(UpgradeCoinNext());
    HeaderPanel::Instance().MoveStar(imageBuildingStar->Owner().Position(), FlyingBuildingStars);
    ZarodivaStarManager::Instance().Earn(EarnStarNext());
    Square()->UpgradeBuilding();
    UpdateBuildingView();
    Square()->UpdateView();
    IsButtonActive = true;
}

void UpgradePanel::GrantBonusLevel() {
    HeaderPanel::Instance().MoveStar(imageBonusStar->Owner().Position(), FlyingBonusStars);
    // The reward follows the same order as a purchase: stars first, then the level, then the views
    // that show it.
    ZarodivaStarManager::Instance().Earn(BonusEarnStarNext());
    Square()->UpgradeBonus();
    UpdateBonusView();
    Square()->UpdateView();
    IsButtonActive = true;
}

void UpgradePanel::ShowNotEnough() {
    CanvasGroup& notice = *groupBuildingNotEnough;
    // True only while the notice is fully visible, so further taps do not prolong it. A tap during
    // either fade starts it over. One full run lasts 0.2 + 4 + 0.2 = 4.4 seconds.
    if (notice.alpha == 1) {
        return;
    }
    BuildingSequence.Kill();
    notice.alpha = 0;
    BuildingSequence = Sequence(*this);
    BuildingSequence.Append(Tween::Fade(notice, 1, NoticeFadeSeconds)).AppendInterval(NoticeHoldSeconds);
    BuildingSequence.Append(Tween::Fade(notice, 0, NoticeFadeSeconds));
}

Ref<ZarodivaSquare> UpgradePanel::Square() const {
    return ZarodivaManager::Instance().GetZarodivaSquare(CurrentSquareID);
}

bool UpgradePanel::Locked() const {
    // An id of 0 means that no plot is chosen, and it is answered before the manager is asked.
    return CurrentSquareID == 0 || !ZarodivaManager::Instance().IsOpen(CurrentSquareID);
}

bool UpgradePanel::DoUpgrading() const {
    const Ref<ZarodivaSquare> square = Square();
    // The header asks every frame, even before a plot is chosen, so an empty reference counts as
    // not upgrading. While this is true, the back button is hidden and taps on the payout and
    // upgrade markers are ignored.
    return square && (square->zarodivaBuilding->DoUpgrading || square->zarodivaBonus->DoUpgrading);
}

bool UpgradePanel::CanPay() const {
    // Having exactly the price is enough.
    return ZarodivaCoinManager::Instance().Coin() >= UpgradeCoinNext();
}

int UpgradePanel::UpgradeCoinNext() const {
    return ZarodivaManager::Instance().UpgradeCoin(CurrentSquareID, 1);
}

int UpgradePanel::EarnStarNext() const {
    return ZarodivaManager::Instance().EarnStar(CurrentSquareID, 1);
}

int UpgradePanel::EarnCoinNext() const {
    return ZarodivaManager::Instance().EarnCoin(CurrentSquareID, 1);
}

int UpgradePanel::BonusEarnStarNext() const {
    return ZarodivaManager::Instance().BonusEarnStar(CurrentSquareID, 1);
}

int UpgradePanel::BonusRateCoinNext() const {
    return ZarodivaManager::Instance().BonusRateCoin(CurrentSquareID, 1);
}

}  // namespace Cordial::Zarodiva

/*
 * Runs a plot's building: its level, model, upgrade marker and coin timer. Update polls the timer
 * and sets CoinEarnable, Collect turns that flag into coins and restarts the timer, and Upgrade
 * raises the level and plays the change as a sequence. The level steps up at once, while the model
 * follows when the sequence reaches it. Init must come before these, since it sets the plot
 * reference and the list of models. Pulse runs beside them and starts no new pulse while
 * DoUpgrading is set.
 */
#include "island/plots/ZarodivaBuilding.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "island/ZarodivaManager.h"
#include "island/economy/Currencies.h"
#include "island/economy/ZarodivaUpgradeManager.h"
#include "island/plots/ZarodivaDataManager.h"
#include "island/screens/MarkerPanels.h"
#include "island/support/Feedback.h"
#include "island/support/ZarodivaAnalyticsManager.h"
#include "island/time/TimerManager.h"

namespace Cordial::Zarodiva {
namespace {

constexpr int LevelsPerPositionList = 10;
constexpr float GrowFromScale = 0.5f;
constexpr float GrowSeconds = 0.5f;
constexpr Vec3 PulseScale{1.0125f, 1.025f, 1.0125f};
constexpr std::array<Vec3, 4> ConfettiPlaces{{{-5, 0, -5}, {-5, 0, 5}, {5, 0, -5}, {5, 0, 5}}};
constexpr float ConfettiScale = 6;
constexpr float ConfettiSeconds = 3;

}  // namespace

REGISTER_COMPONENT(ZarodivaBuilding);

int ZarodivaBuilding::Payout(int earnCoins, int bonusPercent) {
    // The product is made in 64 bits and then held to the int range. 15 coins with 25 percent give
    // 15 * 125 = 1875 hundredths, which is 18 coins after rounding down.
    const int hundredths = Saturate<int>(earnCoins * (std::int64_t{100} + bonusPercent));
    // In single precision, where 1200 hundredths come to 12 and not to just under it.
    return Saturate<int>(std::floor(static_cast<float>(hundredths) * 0.01f));
}

void ZarodivaBuilding::Describe(Fields& fields) {
    fields.Require("coinPositionObject", coinPositionObject).Require("notificationBuild", notificationBuild);
    fields.Require("notificationCanUpgrade", notificationCanUpgrade);
    fields.Require("buildingObjectParent", buildingObjectParent).Require("bordObject", bordObject);
    fields.Require("buildingObject1", modelSets[0]).Require("buildingObject2", modelSets[1]);
    fields.Require("buildingObject3", modelSets[2]).Require("buildingObject4", modelSets[3]);
    fields.Require("upgradeAnimation", upgradeAnimation);
    fields.Require("NotificatioCanUpgradePositionList", NotificatioCanUpgradePositionList);
}

void ZarodivaBuilding::Init(ZarodivaSquare& hs, int level) {
    zarodivaSquare = hs;
    Level = level;
    // Types 1 to 4 map to the sets 0 to 3; another type, such as 0 or 7, falls back to set 0.
    const bool isKnownType = hs.SquareType >= 1 && hs.SquareType <= ZarodivaSquare::TypeCount;
    BuildingObjects = ListLevels(*bordObject, *modelSets[isKnownType ? hs.SquareType - 1 : 0]);
    UpdateObject(false);
    UpdateView();
    // Init runs again on each ZarodivaDataManager::Load, and without this stop a second loop would
    // pulse the same model.
    pulseLoop.Stop();
    pulseLoop = StartRoutine(Pulse());
}

void ZarodivaBuilding::Update() {
    if (Level == 0) {
        notificationCanUpgrade->SetActive(false);
        return;
    }
    CoinEarnable = GetTimerTimeSpan() <= TimeSpan::zero();
    notificationCanUpgrade->SetActive(CanUpgrade());
    if (notificationCanUpgrade->IsActive() && isNotificationMove) {
        // Levels above ten use the positions again: level 10 takes entry 10 and level 13 takes
        // entry 3. Entry 0 is not reached, since level 0 has returned above.
        const int index = Level <= LevelsPerPositionList ? Level : Level - LevelsPerPositionList;
        notificationCanUpgrade->SetLocalPosition(NotificatioCanUpgradePositionList.at(index));
    }
    BuildingNotificationPanel::Instance().UpdateView();
    CanUpgradeNotificationPanel::Instance().UpdateView();
}

void ZarodivaBuilding::UpdateView() const {
    BuildingCoinPanel::Instance().UpdateCoin();
}

void ZarodivaBuilding::Upgrade() {
    ++Level;
    DoUpgrading = true;
    UpdateObject(true);
    UpdateView();
    // The first level sets the timer to zero minutes, so a new building has its first payout ready
    // without a wait.
    if (Level == 1) {
        TimerManager::Instance().SetTimerFromMinute(TimerKey(), 0);
    }
    ZarodivaAnalyticsManager::Instance().UpgradeBuilding(zarodivaSquare->SquareID, Level);
}

std::string ZarodivaBuilding::TimerKey() const {
    return ZarodivaDataManager::TimerKey(zarodivaSquare->SquareID);
}

TimeSpan ZarodivaBuilding::GetTimerTimeSpan() const {
    return TimerManager::Instance().GetTimeSpan(TimerKey());
}

int ZarodivaBuilding::UpgradeCoinNext() const {
    return ZarodivaManager::Instance().UpgradeCoin(zarodivaSquare->SquareID, 1);
}

int ZarodivaBuilding::BonusRateCoinSum() const {
    return ZarodivaUpgradeManager::Instance().BonusRateCoinSum(*zarodivaSquare);
}

int ZarodivaBuilding::EarnCoin() const {
    return Payout(ZarodivaUpgradeManager::Instance().EarnCoin(*zarodivaSquare, 0), BonusRateCoinSum());
}

bool ZarodivaBuilding::CanUpgrade() const {
    // The top level is tested first, so no price is asked for a level that the table lacks.
    return !zarodivaSquare->IsMaxBuildingLevel() && ZarodivaCoinManager::Instance().Coin() >= UpgradeCoinNext() &&
           ZarodivaManager::Instance().IsOpen(zarodivaSquare->SquareID);
}

bool ZarodivaBuilding::Collect(int factor) {
    // Clearing the flag as it is read keeps a second tap before the next Update from paying again.
    if (!std::exchange(CoinEarnable, false)) {
        return false;
    }
    // The factor comes after the rounding: a base of 15 with 25 percent pays 18, and the doubled
    // reward pays 36, not 37.
    const int coins = factor * EarnCoin();
    ZarodivaCoinManager::Instance().Earn(coins);
    TimerManager::Instance().SetTimerFromMinute(TimerKey(), static_cast<float>(zarodivaSquare->EarnMinute()));
    zarodivaSquare->AnalyticsGetCoin(coins);
    return true;
}

void ZarodivaBuilding::UpdateObject(bool upgrade) {
    const int index = ShownIndex(BuildingObjects);
    if (index < 0) {
        return;
    }
    if (index > 0) {
        // The marker keeps its old place until the callback below has shown the new model.
        isNotificationMove = false;
    }
    const Sequence show(*this);
    if (upgrade) {
        // Ends a pulse still under way, which would work on the same scale as the growth below.
        sequence.Kill();
        AppendOpening(show);
    }
    show.AppendCallback([this, index, upgrade] {
        ShowModel(index);
        if (upgrade) {
            Celebrate();
        }
        isNotificationMove = true;
    });
    show.Append(Tween::Scale(*buildingObjectParent, 1, GrowSeconds).SetEase(upgradeAnimation));
    if (upgrade) {
        AppendClosing(show);
    }
}

void ZarodivaBuilding::ShowModel(int index) {
    for (const auto& object : BuildingObjects) {
        object->SetActive(false);
    }
    // Set before the growth that UpdateObject appends, so that each model rises from half size to
    // full size.
    buildingObjectParent->SetLocalScale(Vec3(GrowFromScale));
    BuildingObjects[index]->SetActive(true);
}

void ZarodivaBuilding::Celebrate() {
    ZarodivaSoundManager::House_LvUp().Play(1);
    const Template& confetti = *ZarodivaParticleManager::Instance().prefabConfettiBuildingLevelUp;
    for (const Vec3& place : ConfettiPlaces) {
        const Ref burst = Instantiate<ParticleSystem>(confetti, {.parent = &Owner(), .position = place});
        burst->Owner().SetLocalScale(Vec3(ConfettiScale));
        burst->Play();
        // The burst may be gone before the three seconds are over, for instance with its parent,
        // so the reference is tested first.
        RoverAvizuv::DoAfterSeconds(RoverAvizuv::MainThreadActionContainer::Instance(), ConfettiSeconds, [burst] {
            if (burst) {
                burst->Owner().Destroy();
            }
        });
    }
}

Routine ZarodivaBuilding::Pulse() {
    while (true) {
        co_await Seconds(PulseSeconds);
        if (!DoUpgrading) {
            // Kept so that UpdateObject can kill it when an upgrade begins.
            sequence = PulseOnce(*buildingObjectParent, PulseScale, Vec3(1));
        }
    }
}

}  // namespace Cordial::Zarodiva

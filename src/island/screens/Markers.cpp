/*
 * Drives the markers that float over plots: the payout countdown, the first-build hint and the
 * upgrade badge. Init binds a marker to its plot, refreshes it once and starts an endless pulse
 * loop, and each kind decides in Pulse what swells and whether it does. The payout marker also
 * works every frame, since its visibility depends on the upgrade sheet and its colour on the
 * timer. CoinEarnable carries the timer's result to both the colour and the pulse.
 */
#include "island/screens/Markers.h"

#include "engine/assets/Fields.h"
#include "island/ZarodivaManager.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/screens/HeaderPanel.h"
#include "island/screens/UpgradePanel.h"
#include "island/support/Feedback.h"

namespace Cordial::Zarodiva {
namespace {

constexpr Color WaitingColor{0.5f, 0.5f, 0.5f, 1};
constexpr int FlyingCoins = 5;
constexpr float CoinSwollenScale = 1.125f;
constexpr float HintScale = 0.657f;
// 1.25 times the resting scale: 0.657 * 1.25 = 0.82125. The badge keeps the same ratio.
constexpr float HintSwollenScale = 0.82125f;
constexpr float BadgeScale = 0.658f;
constexpr float BadgeSwollenScale = 0.8225f;

}  // namespace

REGISTER_COMPONENT(BuildingCoin);
REGISTER_COMPONENT(BuildingNotification);
REGISTER_COMPONENT(CanUpgradeNotification);

void Marker::Init(ZarodivaSquare& hs) {
    // The plot has to be set first, because UpdateView and the pulses read it.
    zarodivaSquare = hs;
    UpdateView();
    StartRoutine(PulseLoop());
}

Routine Marker::PulseLoop() {
    while (true) {
        Pulse();
        // PulseOnce takes PulseSeconds in total, so the next pulse begins as the last one ends.
        co_await Seconds(PulseSeconds);
    }
}

void BuildingCoin::Describe(Fields& fields) {
    fields.Require("textCoin", textCoin).Require("button", button).Require("imageCoin", imageCoin);
    fields.Require("imageCircle", imageCircle).Require("imageInnerCircle", imageInnerCircle).Add("timerTMP", timerTMP);
    fields.Require("parentObject", parentObject).Require("timerView", timerView).Add("coinButton", coinButton);
}

void BuildingCoin::Awake() {
    // Keeps the colour from the scene before Update can replace it with the waiting grey.
    DefaultColor = imageInnerCircle->color;
    button->onClick.AddListener(*this, [this] { OnTapButton(); });
}

void BuildingCoin::Update() {
    parentObject->SetActive(Showable());
    // The timer reads the plot, and Showable has just checked that there is one. While hidden, the
    // marker keeps its last CoinEarnable.
    if (parentObject->IsActive()) {
        UpdateTextTimer();
        imageInnerCircle->color = CoinEarnable ? DefaultColor : WaitingColor;
    }
}

void BuildingCoin::UpdateView() {
    textCoin->text = fmt::format("+{} ", zarodivaSquare->zarodivaBuilding->EarnCoin());
}

void BuildingCoin::UpdateTextTimer() {
    // The timer text is optional. Without it CoinEarnable is not updated either and stays false.
    if (!timerTMP) {
        return;
    }
    TimeSpan left{};
    if (zarodivaSquare->BuildingLevel() > 0) {
        left = GetTimerTimeSpan();
        const float cycle = zarodivaSquare->EarnSeconds();
        // The circle shows the part of the cycle that has passed: with 60 seconds per cycle and 15
        // left, it is filled to 0.75.
        imageCircle->SetFillAmount((cycle - static_cast<float>(ToSeconds(left))) / cycle);
        CoinEarnable = left <= TimeSpan::zero();
    }
    const bool isCounting = left > TimeSpan::zero();
    // Adding the span to the earliest date turns it into a time of day that can be formatted, so
    // 90 seconds read as 00:01:30.
    timerTMP->text = isCounting ? FormatDateTime(MinDateTime + left, "HH:mm:ss") : "";
    timerView->SetActive(isCounting);
}

void BuildingCoin::OnTapButton() const {
    if (UpgradePanel::Instance().DoUpgrading()) {
        return;
    }
    VibrateForTap();
    // The tap always vibrates, but coins fly only when TapCoin reports success.
    if (zarodivaSquare->zarodivaBuilding->TapCoin()) {
        HeaderPanel::Instance().MoveCoin(imageCoin->Owner().Position(), FlyingCoins);
    }
}

bool BuildingCoin::Showable() const {
    const UpgradePanel& sheet = UpgradePanel::Instance();
    // The plot is tested first, as the level check after it would read through an empty reference.
    return zarodivaSquare && zarodivaSquare->BuildingLevel() > 0 && !sheet.IsShow && !sheet.IsEffecting &&
           !sheet.DoUpgrading();
}

std::string BuildingCoin::TimerKey() const {
    return zarodivaSquare->zarodivaBuilding->TimerKey();
}

TimeSpan BuildingCoin::GetTimerTimeSpan() const {
    return zarodivaSquare->zarodivaBuilding->GetTimerTimeSpan();
}

void BuildingCoin::Pulse() {
    if (CoinEarnable) {
        PulseOnce(*parentObject, Vec3(CoinSwollenScale), Vec3(1));
    }
}

void BuildingNotification::Describe(Fields& fields) {
    fields.Require("buildObjects", buildObjects);
}

void BuildingNotification::Pulse() {
    PulseOnce(Owner(), Vec3(HintSwollenScale), Vec3(HintScale));
}

void CanUpgradeNotification::Describe(Fields& fields) {
    fields.Require("canUpgradeObjects", canUpgradeObjects).Require("button", button);
}

void CanUpgradeNotification::Awake() {
    button->onClick.AddListener(*this, [this] { OnTap(); });
}

void CanUpgradeNotification::UpdateView() {
    canUpgradeObjects->SetActive(zarodivaSquare->zarodivaBuilding->CanUpgrade());
}

void CanUpgradeNotification::OnTap() const {
    if (!UpgradePanel::Instance().DoUpgrading()) {
        ZarodivaManager::Instance().SelectZarodivaSquare(*zarodivaSquare);
    }
}

void CanUpgradeNotification::Pulse() {
    PulseOnce(Owner(), Vec3(BadgeSwollenScale), Vec3(BadgeScale));
}

}  // namespace Cordial::Zarodiva

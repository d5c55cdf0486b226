/*
 * Shows a badge when its condition holds and keeps it hopping and wiggling until it is hidden or
 * disabled. Show resets the pose and starts the endless routine; Hide stops it and clears
 * isAnimating, without which a later Show would do nothing.
 */
#include "game/screens/NotiifcationMark.h"

#include "engine/assets/Fields.h"
#include "game/loop/MyGameManager.h"

namespace Cordial {
namespace {

/// One swing of the wiggle.
struct Swing {
    float degrees;
    float seconds;
};

constexpr Vec2 Hop{0, -25};
constexpr float HopSeconds = 1;
// The swings last 0.5 seconds together, so the next hop, due after 0.4, begins while the last one
// turns the badge upright.
constexpr std::array<Swing, 4> Swings{{{15, 0.1f}, {-15, 0.15f}, {15, 0.15f}, {0, 0.1f}}};
constexpr float SecondsToNextHop = 0.4f;

}  // namespace

REGISTER_COMPONENT(NotiifcationMark);

void NotiifcationMark::Describe(Fields& fields) {
    uGUIParts::Describe(fields);
    fields.Require("baseImage", baseImage).Require("markImage", markImage);
}

void NotiifcationMark::Awake() {
    uGUIParts::Awake();
    // Kept from before the first hop, as later positions may be taken in mid-air.
    originalLocalPos = MyLocalPos();
}

void NotiifcationMark::Show() {
    if (!IsShow()) {
        Hide();
        return;
    }
    // A badge already moving keeps its rhythm when Show is called again.
    if (isAnimating || !Owner().IsActiveInHierarchy()) {
        return;
    }
    if (!MyGameManager::Instance()->ShowNotifMark) {
        Hide();
        Owner().SetActive(false);
        return;
    }
    baseImage->Owner().SetActive(true);
    baseImage->Owner().SetLocalScale(Vec3(1));
    markImage->Owner().SetLocalScale(Vec3(1));
    // A stopped hop can leave the badge off its place, and HopAndWiggle takes the position it
    // finds as its rest.
    MoveLocalPosition(originalLocalPos);
    Rotate(Vec3(0));
    isAnimating = true;
    StartRoutine(HopAndWiggle());
}

void NotiifcationMark::Hide() {
    StopAllRoutines();
    wiggle.Kill();
    if (baseImage) {
        baseImage->Owner().SetActive(false);
    }
    isAnimating = false;
}

Routine NotiifcationMark::HopAndWiggle() {
    const Vec2 rest = MyAnchoredPos();
    while (true) {
        MovePosition(rest, rest + Hop, HopSeconds);
        co_await Seconds(HopSeconds);
        wiggle = Sequence(*this);
        for (const Swing& swing : Swings) {
            wiggle.Append(Tween::LocalRotate(Owner(), {0, 0, swing.degrees}, swing.seconds));
        }
        co_await Seconds(SecondsToNextHop);
    }
}

}  // namespace Cordial

/*
 * Throws coins out from a point and, with gatherToIcon set, draws them on to the icon. Each coin's
 * moves are chained by their finish callbacks: out to a random point, a short hold, the flight to
 * the icon if wanted, and then Deactivate.
 */
#include "utility/widgets/GetCoinEffect.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace Cordial {

namespace {

constexpr float SpreadSeconds = 0.45f;
constexpr float MinHoldSeconds = 0.05f;
constexpr float MaxHoldSeconds = 0.175f;
constexpr float GatherSeconds = 0.3f;
constexpr int HalfTurn = 180;
constexpr Vec3 IconViewportPoint{0.9f, 0.92f, 0};

}  // namespace

REGISTER_COMPONENT(GetCoinEffect);

void GetCoinEffect::Describe(Fields& fields) {
    uGUIParts::Describe(fields);
    fields.Add("circleDistance", circleDistance).Add("gatherToIcon", gatherToIcon).Add("gatherPoint", gatherPoint);
    fields.Add("gatherCurve", gatherCurve).Add("myCamera", myCamera);
}

void GetCoinEffect::PlayEffect(Vec3 orgLocalPos, int amount) {
    for (int i = 0; i < amount; ++i) {
        const Vec3 angles(0, 0, Random::Shared().Range(0, HalfTurn));
        const Ref<Wicker::ImageParts> coin = Coins().Spawn(orgLocalPos, angles).GetComponent<Wicker::ImageParts>();
        PlayAnimation(*coin, orgLocalPos);
    }
}

void GetCoinEffect::PlayAnimation(Wicker::ImageParts& target, Vec3 start) {
    const Vec2 burstPoint = Vec2(start) + Random::Shared().InsideUnitCircle() * circleDistance;
    // Puts the coin at full size, whatever scale it had before.
    target.ChangeScale(Vec3(1));
    target.Activate();
    if (!target.Owner().IsActiveInHierarchy()) {
        return;
    }
    // Every step runs on the coin, so none outlives it.
    Action<> finish = [&target] { target.Deactivate(); };
    if (gatherToIcon) {
        // The icon is looked for as the coin sets off towards it, in case the window has changed its shape.
        finish = [&target, self = Ref(this), finish] {
            if (self) {
                target.MoveWorldPosition(self->gatherCurve, self->IconPoint(), GatherSeconds, finish);
            }
        };
    }
    target.MovePosition(Vec2(start), burstPoint, SpreadSeconds, [&target, burstPoint, finish] {
        // A move from a point to itself serves as a timer. Its random length, 0.05 to 0.175
        // seconds, makes the coins leave one after another.
        target.MovePosition(burstPoint, burstPoint, Random::Shared().Range(MinHoldSeconds, MaxHoldSeconds), finish);
    });
}

Vec2 GetCoinEffect::IconPoint() const {
    // Without a gatherPoint, myCamera must be set. On a screen of 1000 by 500 the point is then
    // (900, 460).
    return gatherPoint ? gatherPoint->MyWorldPos() : myCamera->ViewportToScreenPoint(IconViewportPoint);
}

}  // namespace Cordial

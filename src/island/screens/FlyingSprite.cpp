/*
 * Flies a sprite in two legs, first out to a random point near its start and then to the goal.
 * World and local flights share one path and differ only in the tween and the position setter they
 * use.
 */
#include "island/screens/FlyingSprite.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(CoinAnimation);
REGISTER_COMPONENT(StarAnimation);

void FlyingSprite::Describe(Fields& fields) {
    fields.Add("startCircleDistance", startCircleDistance).Add("duration1", duration1).Add("duration2", duration2);
}

void FlyingSprite::Play(Vec3 start, Vec3 goal) {
    Owner().SetPosition(start);
    Fly(Tween::Move, start, goal);
}

void FlyingSprite::PlayLocal(Vec3 start, Vec3 goal) {
    Owner().SetLocalPosition(start);
    Fly(Tween::LocalMove, start, goal);
}

void FlyingSprite::Fly(Tween (*move)(SceneObject&, Vec3, float), Vec3 start, Vec3 goal) {
    // A point in a disc of radius startCircleDistance, so sprites launched from one spot spread
    // out.
    const Vec3 scatter(Random::Shared().InsideUnitCircle() * startCircleDistance, 0);
    const Sequence flight(*this);
    flight.Append(move(Owner(), start + scatter, duration1).SetEase(Ease::OutQuint));
    flight.Append(move(Owner(), goal, duration2));
    // Listeners run before Destroy, while the sprite still exists.
    flight.OnComplete([this] {
        OnComplete.Invoke();
        Owner().Destroy();
    });
}

}  // namespace Cordial::Zarodiva

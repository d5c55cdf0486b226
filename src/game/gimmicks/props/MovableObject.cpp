/*
 * Awake fixes the two ends of the path and starts an endless loop of passes, which set the
 * position from eased time. Only z is taken from where the object was placed; x runs between -5
 * and 5 and y is set to 0, in local or world space as chosen.
 */
#include "game/gimmicks/props/MovableObject.h"

#include "engine/assets/Fields.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(MovableObject);

namespace {

constexpr float HalfWidth = 5;

}  // namespace

void MovableObject::Describe(Fields& fields) {
    fields.Add("space", space).Add("duration", duration).Add("isLoop", isLoop).Add("yoyo", yoyo).Add("ease", ease);
}

void MovableObject::Awake() {
    const float z = (space == Space::Self ? Owner().LocalPosition() : Owner().Position()).z;
    startPosition = {-HalfWidth, 0, z};
    endPosition = {HalfWidth, 0, z};
    StartRoutine(Loop());
}

Routine MovableObject::Loop() {
    while (true) {
        co_await Move();
        co_await NextFrame();
    }
}

Routine MovableObject::Move() {
    // With a duration of 1, a pass takes 2 seconds when isLoop is set and 1 when it is not.
    return QBUtilities::FloatLerp(isLoop ? 2 * duration : duration, [this](float t) {
        const Vec3 position = Lerp(startPosition, endPosition, Easing::GetEase(yoyo ? Easing::Yoyo(t) : t, ease));
        space == Space::Self ? Owner().SetLocalPosition(position) : Owner().SetPosition(position);
    });
}

}  // namespace Cordial

/*
 * Once grown, the beam is laid anew every frame by sphere casts from the nozzle, and that redraw
 * also carries its effects. DrawLight asks GetNextDirection at each hit where to go on; the same
 * call feeds solar panels and takes coins, so it must be repeated for a panel to stay lit.
 * OnConnected and OnEnable both start the routine, since power may arrive while the object is
 * inactive. OnDisconnected stops it and clears the line.
 */
#include "game/gimmicks/power/Laser.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "game/gimmicks/effects/BaseEffect.h"
#include "game/gimmicks/power/SolarPanel.h"
#include "game/stage/StageObjectCoin.h"
#include "utility/core/TagName.h"
#include "utility/rendering/CustomLine.h"

namespace Cordial {

REGISTER_COMPONENT(Laser);

namespace {

constexpr float BeamRadius = 0.3f;
constexpr float BeamRange = 200;
constexpr float GrowingStep = 1;
constexpr float SteadyStep = 40;
constexpr float FewestSteps = 5;
constexpr Vec3 Stopped{0};

}  // namespace

void Laser::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("line", line).Require("nozzle", nozzle).Add("mask", mask);
    fields.Add("isFirstAnimation", isFirstAnimation).Require("glowEffect", glowEffect);
}

void Laser::Init() {
    NoBatteryObject::Init();
    InitRope();
}

void Laser::OnEnable() {
    if (IsConnecting) {
        line->TakeLineRenderer();
        StartRoutine(LightAnimation());
        glowEffect->InitEffect();
        glowEffect->Play();
    }
}

void Laser::OnConnected() {
    IsConnecting = true;
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(LightAnimation());
    }
    glowEffect->Play();
}

void Laser::OnDisconnected() {
    IsConnecting = false;
    StopAllRoutines();
    line->RemoveAll(true);
    glowEffect->Stop();
}

Routine Laser::LightAnimation() {
    if (isFirstAnimation) {
        co_await DrawLight(GrowingStep, true);
    }
    while (true) {
        co_await NextFrame();
        co_await DrawLight(SteadyStep, false);
    }
}

Routine Laser::DrawLight(float distance, bool isWaitFrame) {
    line->RemoveAll(true);
    line->AddFirstPoint(nozzle->Position(), true, true);
    Vec3 direction = nozzle->Forward();
    // The growing pass allows max(200 / 1, 5) = 200 steps, one a frame. The steady pass allows
    // max(200 / 40, 5) = 5, so a beam between close mirrors ends after five segments even when its
    // length is far below the range.
    const float mostSteps = std::max(BeamRange / distance, FewestSteps);
    float length = 0;
    for (int count = 0; length < BeamRange && static_cast<float>(count) < mostSteps; ++count) {
        const Ray ray{line->FirstPoint(), Normalized(direction)};
        Vec3 point = ray.At(distance);
        if (const auto hit = Physics::SphereCast(ray, BeamRadius, distance, mask)) {
            point = hit->point;
            direction = GetNextDirection(*hit, direction);
        }
        length += glm::distance(ray.origin, point);
        line->AddFirstPoint(point, true, true);
        // The point that was hit is already in the line, so the beam is drawn up to the surface
        // before it ends.
        if (direction == Stopped) {
            co_return;
        }
        if (isWaitFrame) {
            co_await NextFrame();
        }
    }
}

Vec3 Laser::GetNextDirection(const CastHit& hit, Vec3 direction) {
    const SceneObject& object = *hit.object;
    if (object.tag == TagName::Miror) {
        direction = glm::reflect(direction, hit.normal);
    } else if (object.tag == TagName::SolarPanel) {
        if (auto* panel = object.GetComponentInParent<SolarPanel>()) {
            panel->OnConnectPath();
        }
        return Stopped;
    } else if (object.tag == TagName::Wall || object.tag == TagName::MovementObj) {
        return Stopped;
    }
    // The exact type is compared, so a class derived from the coin is not taken. The beam goes on
    // in its old direction past a coin or an untagged prop.
    if (auto* prop = object.GetComponent<StageObject>(); prop && typeid(*prop) == typeid(StageObjectCoin)) {
        static_cast<StageObjectCoin*>(prop)->GetCoin();
    }
    return direction;
}

}  // namespace Cordial

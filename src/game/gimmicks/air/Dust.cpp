/*
 * Shrinks a ball of fluff while it flies to the head that found it. DustCleaner calls Sucked, and
 * Vanish reports back through OnSucked on arrival.
 */
#include "game/gimmicks/air/Dust.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/gimmicks/air/DustCleaner.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Dust);

namespace {

constexpr float VanishSeconds = 0.3f;

}  // namespace

void Dust::Start() {
    // DustCleaner searches only this layer.
    Owner().SetLayer(Layers::Index("Dust"));
}

void Dust::Sucked(DustCleaner& target) {
    sucker = target;
    GetComponent<Collider>()->SetEnabled(false);  // So that it is found only once.
    StartRoutine(Vanish());
}

Routine Dust::Vanish() {
    const Vec3 start = Owner().Position();
    co_await QBUtilities::FloatLerp(VanishSeconds, [&](float t) {
        // The head's position is read at every step, so the dust follows a moving head; if the
        // head is gone, it shrinks where it is.
        if (sucker) {
            Owner().SetPosition(Lerp(start, sucker->Owner().Position(), Easing::InCubic(t)));
        }
        Owner().SetLocalScale(Lerp(Vec3(1), Vec3(0), Easing::InQuad(t)));
    });
    if (sucker) {
        sucker->OnSucked();
    }
    Owner().SetActive(false);
}

}  // namespace Cordial

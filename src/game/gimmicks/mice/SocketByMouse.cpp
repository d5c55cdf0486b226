/*
 * Settles at plug-in whether a wall keeps the mouse off. If so, it acts as a plain socket; if not,
 * the base PlugIn is never called, and a routine sends the mouse to the cable, flashes the cable
 * twice and ends the game. The routine reads `rope` and `ropePos`, so both have to be set before
 * it starts.
 */
#include "game/gimmicks/mice/SocketByMouse.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/camera/MyEffector.h"
#include "game/gimmicks/mice/WalkMouse.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(SocketByMouse);

namespace {

constexpr float SightRange = 30;
constexpr float NoseLength = 1.8f;
constexpr float RunSeconds = 0.75f;
constexpr float FirstBiteSeconds = 1.2f;
constexpr float SecondBiteSeconds = 1.5f;
constexpr float FlashSeconds = 0.2f;

}  // namespace

void SocketByMouse::Describe(Fields& fields) {
    PlugSocket::Describe(fields);
    fields.Require("mouseTransform", mouseTransform).Require("anim", anim).Require("damageMat", damageMat);
    fields.Add("smokeParticle", smokeParticle);
}

bool SocketByMouse::IsShielded() const {
    const Vec3 eye = mouseTransform->Position();
    return Physics::Raycast({eye, Normalized(Owner().Position() - eye)}, SightRange, Layers::Mask({"Wall"}))
        .has_value();
}

void SocketByMouse::PlugIn(Plug* plug) {
    if (!plug) {
        return;
    }
    if (IsShielded()) {
        PlugSocket::PlugIn(plug);
        return;
    }
    // The sound and the drawing in are asked for here because this path passes the base class by.
    PlayPlugInSound();
    DrawIn(*plug);
    // A guard on patrol has to stop, or its walk and the run would both set its position.
    if (auto* walker = mouseTransform->GetComponent<WalkMouse>()) {
        walker->StopAllRoutines();
    }
    rope = plug->rope;
    ropePos = Lerp(rope->first->Position(), rope->end->Position(), 0.5f);
    StartRoutine(GameOverAnimation());
}

Routine SocketByMouse::GameOverAnimation() {
    // The run takes 0.75 seconds whatever its length. From 7.8 units away the mouse covers 6, at 8
    // units a second, and game over follows 3.45 seconds after the plug-in.
    const Vec3 end = ropePos - NoseLength * Normalized(ropePos - mouseTransform->Position());
    co_await Scurry(mouseTransform, anim, end, RunSeconds);
    anim->CrossFade("Idle Reaction", 0.1f);
    co_await Seconds(FirstBiteSeconds);
    FlashCable();
    co_await Seconds(SecondBiteSeconds);
    FlashCable();
    MyEffector::Instance()->cameraShake->Shake();
    MyGameManager::Instance()->OnGameOver(*this);
}

void SocketByMouse::FlashCable() {
    rope->SetMaterial(damageMat);
    // The callback holds its own copy of the reference. At 0.2 seconds the first flash is over
    // well before the second, 1.5 seconds later.
    MonobehaviourExtentsions::Delay(*this, FlashSeconds, [bitten = rope] { bitten->SetMaterial(bitten->material); });
}

}  // namespace Cordial

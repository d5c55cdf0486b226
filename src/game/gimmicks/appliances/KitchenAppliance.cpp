/*
 * Holds an appliance still by disabling its animator a frame after posing it, until a subclass
 * calls Unfreeze.
 */
#include "game/gimmicks/appliances/KitchenAppliance.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

void KitchenAppliance::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("anim", anim).Require("particle", particle);
}

void KitchenAppliance::OnEnable() {
    anim->SetNormalizedTime(FirstPose);
    freezing = MonobehaviourExtentsions::DelayFrame(*this, 1, [this] { anim->SetEnabled(false); });
}

void KitchenAppliance::Init() {
    NoBatteryObject::Init();
    InitRope();
}

// Call it before moving the clip: a freeze that is still waiting would switch the animator off
// again in mid-job.
void KitchenAppliance::Unfreeze() {
    freezing.Stop();  // Still pending when the plug starts in a socket.
    anim->SetEnabled(true);
}

}  // namespace Cordial

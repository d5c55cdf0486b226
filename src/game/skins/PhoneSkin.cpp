/*
 * Adds the phone model's animator, colour changer and cable start to the fields that every replica
 * skin reads.
 */
#include "game/skins/PhoneSkin.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "utility/rendering/RendererColorChanger.h"

namespace Cordial {

REGISTER_COMPONENT(PhoneSkin);

void PhoneSkin::Describe(Fields& fields) {
    ReplicaSkin::Describe(fields);
    fields.Require("Anim", Anim).Require("ColorChanger", ColorChanger).Require("WeightPos", WeightPos);
}

}  // namespace Cordial

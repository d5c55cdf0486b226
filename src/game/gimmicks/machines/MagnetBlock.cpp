/*
 * Keeps the body frozen unless something loosens it, by swapping its constraints. A contact sets
 * `isStay`, and LateUpdate reads and clears it, so the touch has to be renewed for the block to
 * count as held.
 */
#include "game/gimmicks/machines/MagnetBlock.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "utility/core/TagName.h"

namespace Cordial {

REGISTER_COMPONENT(MagnetBlock);

namespace {

constexpr int LooseTicks = 60;

}  // namespace

void MagnetBlock::Awake() {
    body = GetComponent<RigidBody>();
    // Must be saved before the first freeze, since SetMovable brings these back.
    defaultConstraints = body->constraints;
    SetMovable(false);
}

void MagnetBlock::SetMovable(bool isMovable) {
    body->constraints = isMovable ? defaultConstraints : Constraints::FreezeAll();
    IsMovable = isMovable;
}

bool MagnetBlock::IsMovableBlock(const SceneObject& object) {
    const auto* block = object.GetComponent<MagnetBlock>();
    return block && block->IsMovable;
}

void MagnetBlock::OnCollisionStay(const Collision& collision) {
    if (collision.other.tag == TagName::Pusher || IsMovableBlock(collision.other)) {
        isStay = true;
        SetMovable(true);
    }
}

void MagnetBlock::LateUpdate() {
    // A new touch pauses `count` without clearing it, so separate untouched spells add up until
    // the 61st tick freezes the block.
    if (IsMovable && !isStay && ++count > LooseTicks) {
        SetMovable(false);
        count = 0;
    }
    isStay = false;
    accel = std::max(accel - Time::Delta(), 0.0f);
}

}  // namespace Cordial

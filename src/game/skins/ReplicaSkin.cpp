/*
 * Holds what skins share: a thumbnail, and the switch that turns a model into an object of the
 * interface.
 */
#include "game/skins/ReplicaSkin.h"

#include "engine/assets/Fields.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"

namespace Cordial {
namespace {

// Goes down the whole tree, since setting an object's layer here does not rely on its children
// following.
void SpreadLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) {
        SpreadLayer(*child, layer);
    }
}

}  // namespace

REGISTER_COMPONENT(ReplicaSkin);

void ReplicaSkin::Describe(Fields& fields) {
    fields.Add("thumbnail", thumbnail);
}

void ReplicaSkin::BecomeUIObj() {
    SpreadLayer(Owner(), Layers::Index("UI"));
    // A model without a body needs only the layer; one with a body would otherwise fall or be
    // pushed about.
    if (auto* body = GetComponent<RigidBody>()) {
        body->useGravity = false;
        body->SetKinematic(true);
    }
}

}  // namespace Cordial

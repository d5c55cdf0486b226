#pragma once

#include "engine/physics/CableChain.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Cordial {

class Material;
template <class T>
class AssetRef;

/// A soft cable between two objects, which it leaves along their forward axes. The TubeRenderer beside it draws it.
class Cable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.2f;
    float energyLoss = 0.05f;  ///< Share of its speed that it loses in a step.
    LayerMask obstacleLayers;  ///< It lies on, and goes round, the solid colliders of these.

    /// Lays it out anew. Well past this length it stretches, and draws a loose body at either end gently back.
    void Attach(SceneObject& firstEnd, SceneObject& lastEnd, float length);
    void SetMaterial(AssetRef<Material> material);
    /// The point half way along it; its object's position while it is not attached.
    Vec3 Middle();

private:
    friend class PhysicsWorld;

    void Step();
    /// The chain, made on the first call with both ends; null while an end is missing.
    CableChain* LayOut();
    CableChain::Surroundings Survey() const;
    void Pull(const SceneObject& end, Vec3 toward) const;
    void Show(const CableChain& laid);

    Ref<SceneObject> first;
    Ref<SceneObject> last;
    float restLength = 0;
    Vec3 origin{};  ///< Of the chain's points.
    std::optional<CableChain> chain;
};

}  // namespace Cordial

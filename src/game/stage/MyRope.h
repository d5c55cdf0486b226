#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Cable;

/// The game's handle on one cable, from a powered object or a socket to its plug.
class MyRope : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lays the cable out, with the fields as they are now. Only the first call that finds both ends counts.
    void Init();
    float MaxDistance() const { return length * LaidOutShare; }
    Vec3 GetCenterPos() const;
    /// Shows at once, and leaves `material` as it is.
    void SetMaterial(AssetRef<Material> mat);

    float length = 10;
    Ref<Cable> rope;
    AssetRef<Material> material;
    Ref<SceneObject> first;
    Ref<SceneObject> end;

private:
    static constexpr float LaidOutShare = 0.8f;

    bool isInitialized = false;
};

}  // namespace Cordial

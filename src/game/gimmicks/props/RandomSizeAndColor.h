#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Material;

/// Gives a ball one of the stage's ball colours and a size of its own.
class RandomSizeAndColor : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    static AssetRef<Material> GetRandomColor();

private:
    float maxSize = 2;
    float minSize = 1.4f;
};

}  // namespace Cordial

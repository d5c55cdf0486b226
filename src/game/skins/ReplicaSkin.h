#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Sprite;

/// Sits on the model of every skin.
class ReplicaSkin : public Component {
public:
    void Describe(Fields& fields) override;

    /// Readies the model to stand still inside an icon.
    void BecomeUIObj();

    AssetRef<Sprite> thumbnail;
};

}  // namespace Cordial

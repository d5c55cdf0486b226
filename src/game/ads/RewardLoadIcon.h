#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// A spinner that asks for a rewarded video once a turn, and gives way to the reward's icon when one is ready.
class RewardLoadIcon : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void Refresh();
    bool IsReady() const { return rewardIcon->IsActive(); }

private:
    Ref<SceneObject> rewardIcon;
    Ref<SceneObject> loadIcon;
    Ref<SceneObject> loadTf;  ///< The part of the spinner that turns.
    Vec3 rotateVec{0, 0, -1};
    float elapsed = 0;  ///< Seconds into this turn, which takes one.
};

}  // namespace Cordial

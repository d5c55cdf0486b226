#pragma once

#include "engine/scene/Component.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"

namespace Cordial {

/// Glides from side to side across the middle of the stage, for ever.
class MovableObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    Routine Loop();
    Routine Move();

private:
    using Space = QuarryUtilities::TransformExtentions::Space;

    Space space = Space::Self;
    float duration = 1;
    bool isLoop = true;  ///< Doubles the time of a pass; it repeats either way.
    bool yoyo = true;
    QuarryUtilities::EaseType ease = Ease::Linear;
    Vec3 startPosition{};
    Vec3 endPosition{};
};

}  // namespace Cordial

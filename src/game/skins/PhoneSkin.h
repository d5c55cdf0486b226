#pragma once

#include "game/skins/ReplicaSkin.h"

namespace Cordial {

class Animator;

namespace QuarryUtilities {
class RendererColorChanger;
}

/// The model of a phone, with the parts of it that the phone drives.
class PhoneSkin : public ReplicaSkin {
public:
    void Describe(Fields& fields) override;

    Ref<Animator> Anim;  ///< Has the states "Empty" and "Full".
    Ref<QuarryUtilities::RendererColorChanger> ColorChanger;
    Ref<SceneObject> WeightPos;  ///< Where the cable starts.
};

}  // namespace Cordial

#pragma once

#include "engine/animation/Tween.h"
#include "game/gimmicks/appliances/KitchenAppliance.h"
#include "game/gimmicks/effects/BorrowedSound.h"

namespace Cordial {

/// Turns its fruit into a smoothie. Once started, it finishes even without its plug.
class Blender : public KitchenAppliance {
public:
    void OnDisable() override { sound.Return(); }
    void OnConnected() override;

private:
    Routine Blend();

    Tween tweener;
    float currentAnimTime = FirstPose;
    BorrowedSound sound{"Mixer", 0.3f};
    bool isBlended = false;
};

}  // namespace Cordial

#pragma once

#include "game/gimmicks/treasure/TreasureBox.h"

namespace Cordial {

class ParticleSystem;

/// A treasure box with a phone skin that the player lacks; when there is none, with coins.
class SkinTreasureBox : public TreasureBox {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;
    void PresentItem() override;

protected:
    void OnStageClear() override;

private:
    Routine GetItemAnimation(Ref<SceneObject> skin);

    Ref<ParticleSystem> particle;
    Ref<SceneObject> skinGameObject;
};

}  // namespace Cordial

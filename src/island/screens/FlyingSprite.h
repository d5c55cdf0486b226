#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial::Zarodiva {

/// A sprite that scatters from where it starts, flies to its goal and is gone.
class FlyingSprite : public Component {
public:
    void Describe(Fields& fields) override;

    void Play(Vec3 start, Vec3 goal);
    void PlayLocal(Vec3 start, Vec3 goal);

    Event<> OnComplete;

private:
    void Fly(Tween (*move)(SceneObject&, Vec3, float), Vec3 start, Vec3 goal);

    float startCircleDistance = 100;
    float duration1 = 0.35f;
    float duration2 = 0.25f;
};

/// A coin on its way to the header.
class CoinAnimation : public FlyingSprite {};

/// A star on its way to the header.
class StarAnimation : public FlyingSprite {};

}  // namespace Cordial::Zarodiva

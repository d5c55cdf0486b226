#pragma once

#include "engine/render/Camera.h"
#include "utility/wicker/ImageParts.h"
#include "utility/wicker/Spawner.h"

namespace Cordial {

/// A burst of coins from the Spawner on its object, which may then fly to the coin icon.
class GetCoinEffect : public Wicker::uGUIParts {
public:
    void Describe(Fields& fields) override;

    void PlayEffect(int amount) { PlayEffect(Vec3(0), amount); }
    void PlayEffect(Vec3 orgLocalPos, int amount);
    virtual void PlayAnimation(Wicker::ImageParts& target, Vec3 start);
    void Clean() { Coins().RemoveAll(); }

private:
    Wicker::Spawner& Coins() const { return *Ref<Wicker::Spawner>(GetComponent<Wicker::Spawner>()); }
    Vec2 IconPoint() const;

    float circleDistance = 250;
    bool gatherToIcon = false;
    Ref<Wicker::uGUIParts> gatherPoint;
    Wicker::Curve gatherCurve;
    Ref<Camera> myCamera;  ///< Without a gather point, the coins fly to the top right of its view.
};

}  // namespace Cordial

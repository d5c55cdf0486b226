/*
 * Hands the game's settings to a Cable and attaches it between its two ends, once.
 */
#include "game/stage/MyRope.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Cable.h"

namespace Cordial {

REGISTER_COMPONENT(MyRope);

namespace {

constexpr float Radius = 0.22f;
constexpr float EnergyLoss = 0.05f;

}  // namespace

void MyRope::Describe(Fields& fields) {
    fields.Add("length", length).Require("rope", rope).Add("material", material).Add("first", first).Add("end", end);
}

void MyRope::Init() {
    // A call that comes before both ends are known leaves the flag unset, so a later one can still
    // lay the cable.
    if (isInitialized || !first || !end) {
        return;
    }
    isInitialized = true;
    rope->SetMaterial(material);
    rope->radius = Radius;
    rope->energyLoss = EnergyLoss;
    // With the default length of 10 this is 10 * 0.8 = 8.
    rope->Attach(*first, *end, MaxDistance());
}

Vec3 MyRope::GetCenterPos() const {
    return rope->Middle();
}

void MyRope::SetMaterial(AssetRef<Material> mat) {
    rope->SetMaterial(std::move(mat));
}

}  // namespace Cordial

/*
 * Takes the owner's z rotation from the clock alone, cut down to a whole step: with steps of 30,
 * an angle of 47 shows as 30.
 */
#include "framework/ui/RotationPanel.h"

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(RotationPanel);

void RotationPanel::Describe(Fields& fields) {
    fields.Add("speed", speed).Add("separated", separated);
}

void RotationPanel::Update() {
    double angle = Time::Now() * speed;
    if (separated > 0) {
        angle = std::trunc(angle / separated) * separated;
    }
    Owner().SetLocalEulerAngles({0, 0, std::fmod(angle, 360)});
}

}  // namespace Cordial::RoverAvizuv::UI

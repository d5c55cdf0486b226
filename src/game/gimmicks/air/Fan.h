#pragma once

#include "game/gimmicks/effects/BorrowedSound.h"
#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class RigidBody;
class RotateTransform;

/// Blows all the papers of its stage away, unless a wall shelters the first. It never holds a stage back.
class Fan : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { sound.Return(); }
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override;

private:
    void FindPapers();
    Routine Blow();
    Routine Carry(Ref<RigidBody> paper);
    bool IsSheltered(const RigidBody& paper) const;

    Ref<RotateTransform> propeller;
    std::vector<Ref<RigidBody>> papers;
    BorrowedSound sound{"Fan", 0.1f};
    bool isBlowing = false;
};

/// A fan that also pushes the movable things in front of it.
class FanWithRaycast : public Fan {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;

private:
    Routine Push();

    float rayRadius = 1;
    float rayDistance = 10;
    float windPower = 10;  ///< Speed added in every tick.
    RoutineHandle checkCor;
};

}  // namespace Cordial

#pragma once

#include "island/plots/Upgradable.h"

namespace Cordial::Zarodiva {

/// A plot's decorations: each rewarded video adds one, and a percentage to the building's payout.
class ZarodivaBonus : public Upgradable {
public:
    void Describe(Fields& fields) override;

    void Init(ZarodivaSquare& hs, int level);
    void Upgrade();

private:
    void UpdateObject(bool upgrade);
    void ShowUpTo(int index);

    Ref<SceneObject> emptyObject;
    Ref<SceneObject> bonusObject;
    Objects BonusObjects;
};

}  // namespace Cordial::Zarodiva

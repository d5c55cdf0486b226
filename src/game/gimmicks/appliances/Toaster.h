#pragma once

#include "game/gimmicks/appliances/KitchenAppliance.h"

namespace Cordial {

class BoxCollider;

/// Pops its toast half a second after it first gets power.
class Toaster : public KitchenAppliance {
public:
    void Describe(Fields& fields) override;
    void OnConnected() override;

private:
    Routine Bake();

    Ref<BoxCollider> col;  ///< Covers the slots until it starts.
    bool isBaked = false;
};

}  // namespace Cordial

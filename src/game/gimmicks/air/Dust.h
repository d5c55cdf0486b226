#pragma once

#include "game/stage/StageObject.h"

namespace Cordial {

class DustCleaner;

/// A ball of fluff that a suction head swallows.
class Dust : public StageObject {
public:
    void Start() override;

    void Sucked(DustCleaner& target);

private:
    Routine Vanish();

    Ref<DustCleaner> sucker;
};

}  // namespace Cordial

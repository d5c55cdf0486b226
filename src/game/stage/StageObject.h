#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// A prop of a stage. One that only stands there, such as a wall, needs no subclass.
class StageObject : public Component {
public:
    /// Once the whole stage stands.
    virtual void OnStageStart() {}
};

}  // namespace Cordial

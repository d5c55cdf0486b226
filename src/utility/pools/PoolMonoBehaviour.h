#pragma once

#include "engine/scene/Component.h"

namespace Cordial::QuarryUtilities {

/// Something that a pool can hand out.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// Called on every hand-out.
    virtual void Init() = 0;
};

/// A component that a pool can hand out.
class PoolMonoBehaviour : public Component, public IPoolObject {
public:
    void Init() override {}
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "engine/scene/Template.h"
#include "utility/pools/ObjectPool.h"

#include <map>

namespace Cordial::QuarryUtilities {

/// One pool for each effect of a folder, made on first use below a manager.
class EffectPools {
public:
    EffectPools(Component& manager, std::string folder) : manager(manager), folder(std::move(folder)) {}

    /// Null, with a log line, when the folder has no such template.
    ObjectPool<>* Find(const std::string& name);
    /// A copy at a local pose below the placement's parent or, without one, at a world pose below its pool. After
    /// `limitLife` seconds it is switched off, but giving it back to its pool is the caller's business.
    PoolMonoBehaviour* Play(const std::string& name, const Placement& placement, std::optional<float> limitLife = {});

private:
    Component& manager;
    std::string folder;
    std::map<std::string, Ref<ObjectPool<>>> pools;
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "engine/scene/Runtime.h"

namespace Cordial::QuarryUtilities {

/// A plain object of which each run has one, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Runtime::Get<T>(); }
};

}  // namespace Cordial::QuarryUtilities

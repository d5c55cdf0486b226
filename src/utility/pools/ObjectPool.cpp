/*
 * Compiles the default pool that the header declares extern, and registers both components.
 */
#include "utility/pools/ObjectPool.h"

namespace Cordial::QuarryUtilities {

template class ObjectPool<PoolMonoBehaviour>;
using PlainPool = ObjectPool<>;

REGISTER_COMPONENT(PoolMonoBehaviour);
REGISTER_COMPONENT(PlainPool, "ObjectPool");

}  // namespace Cordial::QuarryUtilities

/*
 * Logs why a lookup in the asset cache gave nothing: no asset at the path, or an entry of another
 * type under the same name.
 */
#include "utility/core/MyAssetStore.h"

#include "platform/Log.h"

namespace Cordial::QuarryUtilities {

void MyAssetStore::LogMissing(const std::string& name, const std::string& path) {
    Log::Error("can't loaded {} because not found file in {}", name, path);
}

void MyAssetStore::LogOtherType(const IMyAsset& cached, const std::type_info& wanted) {
    Log::Error("MyAssetStore: {}{} is cached under this name, and it is no {}", cached.Path, cached.Name,
               TypeName(wanted));
}

}  // namespace Cordial::QuarryUtilities

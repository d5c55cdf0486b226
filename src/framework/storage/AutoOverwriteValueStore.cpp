/*
 * Supplies the standard overwrite checkers and the write path of a store that replaces a value
 * only when a checker agrees. The constructor sets a default checker per type: numbers must grow,
 * strings must differ. With 10 stored, 7 is refused and 12 is taken.
 */
#include "framework/storage/AutoOverwriteValueStore.h"

#include "engine/scene/Runtime.h"

namespace Cordial::RoverAvizuv::Storages {

namespace OverwriteCheckers {
namespace {

constexpr auto Greater = [](const auto& onStorage, const auto& passed) { return passed > onStorage; };
constexpr auto Less = [](const auto& onStorage, const auto& passed) { return passed < onStorage; };
constexpr auto NotSame = [](const auto& onStorage, const auto& passed) { return passed != onStorage; };

// Differences up to epsilon count as equal: with 1e-08, a stored 0 is not replaced by 5e-09.
template <class T>
auto FartherThan(T epsilon) {
    return [epsilon](T onStorage, T passed) { return std::abs(onStorage - passed) > epsilon; };
}

}  // namespace

// The stores keep bare pointers to these checkers, which is sound because they have static
// lifetime.
const WithFuncOverwriteChcker<int> IntGreater(Greater), IntLess(Less), IntNotSame(NotSame);
const WithFuncOverwriteChcker<std::int64_t> LongGreater(Greater), LongLess(Less), LongNotSame(NotSame);
const WithFuncOverwriteChcker<float> FloatGreater(Greater), FloatLess(Less), FloatNotSame(FartherThan(EPSILONf));
const WithFuncOverwriteChcker<double> DoubleGreater(Greater), DoubleLess(Less), DoubleNotSame(FartherThan(EPSILON));
const WithFuncOverwriteChcker<std::string> StringNotSame(NotSame);

}  // namespace OverwriteCheckers

AutoOverwriteValueStore::AutoOverwriteValueStore(KeyValueStore& keyValueStore) : keyValueStore(keyValueStore) {
    SetDefaultChecker(OverwriteCheckers::IntGreater);
    SetDefaultChecker(OverwriteCheckers::LongGreater);
    SetDefaultChecker(OverwriteCheckers::FloatGreater);
    SetDefaultChecker(OverwriteCheckers::DoubleGreater);
    SetDefaultChecker(OverwriteCheckers::StringNotSame);
}

AutoOverwriteValueStore& AutoOverwriteValueStore::Default() {
    return Runtime::Get<AutoOverwriteValueStore>();
}

// Saves after every accepted value, so no separate save call is needed.
void AutoOverwriteValueStore::Store(std::string_view key, const std::string& text, bool isNew) {
    StorageLogLevel::Verbose(fmt::format("{} value for {} to {}", isNew ? "Save" : "Update", key, text));
    keyValueStore.Set(key, text);
    keyValueStore.Save();
}

}  // namespace Cordial::RoverAvizuv::Storages

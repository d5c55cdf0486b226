/*
 * Keeps a table that turns handles into live objects, so that a Ref reads null once its object has
 * retired. An Object takes a slot on construction and gives it up in Retire, which the destructor
 * calls too; Resolve compares generations to tell a slot's tenants apart. TypeName and
 * LogCurrentException serve the log lines.
 */
#include "engine/scene/Ref.h"

#include "engine/assets/AssetError.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace Cordial {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

/// Outlives every runtime, so a handle from an earlier run never finds an object of a later one.
struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> vacant;
    std::uint64_t nextSerial = 0;
};

constinit ObjectTable table;

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    // Cuts at the first '<' before looking for the last colon, so "Cordial::Event<Cordial::Scene>"
    // gives "Event". With no colon, npos + 1 wraps to 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

Object::Object() : serial(table.nextSerial++) {
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[table.vacant.back()];
    slot.object = this;
    id = {table.vacant.back(), slot.generation};
    table.vacant.pop_back();
}

Object::~Object() {
    Retire();
}

std::string Object::Path() const {
    return TypeName(typeid(*this));
}

Object* Object::Resolve(ObjectId id) {
    if (id.generation == 0) {
        return nullptr;
    }
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Retire() {
    if (IsAlive()) {
        // With slot 4 at generation 1, the id {4, 1} stops resolving once the slot holds 2, even
        // after a new tenant moves in.
        table.slots[id.index] = {nullptr, id.generation + 1};
        table.vacant.push_back(id.index);
    }
}

void LogCurrentException(const Object* context) {
    try {
        throw;
    } catch (const AssetError& error) {
        Runtime::Current().Fail(error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", context ? context->Path() : "Callback", error.what());
    }
}

}  // namespace Cordial

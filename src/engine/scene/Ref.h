#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Cordial {

template <class... Args>
using Action = std::function<void(Args...)>;

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// Thrown on going through a reference that is empty or whose object is gone. The tick logs it and goes on.
class NullReference : public std::logic_error {
public:
    NullReference() : std::logic_error("a reference is empty, or its object was destroyed") {}
};

/// A slot in the table of live objects, and which of the slot's tenants is meant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point to, and that can own listeners and tweens.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// Rises with every object made: the key for creation order.
    std::uint64_t Serial() const { return serial; }
    bool IsAlive() const { return Resolve(id) != nullptr; }
    /// How a log line names this object.
    virtual std::string Path() const;

    static Object* Resolve(ObjectId id);

protected:
    /// Makes every Ref read null, although the memory may be freed later.
    void Retire();

private:
    ObjectId id;
    std::uint64_t serial;
};

/// A handle that reads null once its object is destroyed. It converts to and from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? object->Id() : ObjectId()) {}
    Ref(T& object) : id(object.Id()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) {
            throw NullReference();
        }
        return *object;
    }

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

/// Logs the exception that is being handled, with the path of the object on whose behalf the code ran.
void LogCurrentException(const Object* context);

/// Runs a callback so that an error in it is logged and the tick goes on. True when it threw nothing.
template <class Callback>
bool Guarded(Ref<const Object> context, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception&) {
        LogCurrentException(context);
        return false;
    }
}

}  // namespace Cordial

#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <array>
#include <map>
#include <optional>

namespace Cordial {

/// What reading a value needs besides its JSON.
struct ReadContext {
    SceneObject* self = nullptr;          ///< Where references are looked up from.
    std::span<SceneObject* const> roots;  ///< The trees being built; references do not reach beyond them.
    bool ignoresUnknownFields = false;
};

/// The objects of a clone: original, copy.
using CopyMap = std::span<const std::pair<Object*, Object*>>;

/// How a type is read and written. Specialise it, with `static void Read(T&, const Json&, const ReadContext&)` and, for
/// what is also saved, `static Json Write(const T&)`, for a type that is neither built in nor has a Describe.
template <class T>
struct Codec;

/// The list of a component's, asset's or record's authored fields. One list serves reading, writing and cloning.
class Fields {
public:
    /// The operations on a field, without its type.
    struct Type {
        void (*read)(void*, const Json&, const ReadContext&);
        Json (*write)(const void*);
        void (*copy)(void*, const void*, CopyMap);
    };

    struct Entry {
        std::string_view name;
        void* value;
        const Type* type;
        bool isRequired;
    };

    /// A field that keeps the value it has when the file is silent.
    template <class T>
    Fields& Add(std::string_view name, T& value) {
        return Append({name, &value, &TypeOf<T>, false});
    }

    /// A field that the file must give.
    template <class T>
    Fields& Require(std::string_view name, T& value) {
        return Append({name, &value, &TypeOf<T>, true});
    }

    std::span<const Entry> Entries() const { return entries; }

    template <class T>
    static void Read(void* value, const Json& json, const ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), json, context);
    }

    template <class T>
    static Json Write(const void* value) {
        if constexpr (requires(const T& typed) { Codec<T>::Write(typed); }) {
            return Codec<T>::Write(*static_cast<const T*>(value));
        } else {
            return {};
        }
    }

    template <class T>
    static void Copy(void* to, const void* from, CopyMap copies) {
        T& target = *static_cast<T*>(to);
        const T& source = *static_cast<const T*>(from);
        if constexpr (requires { Codec<T>::Copy(target, source, copies); }) {
            Codec<T>::Copy(target, source, copies);
        } else {
            target = source;
        }
    }

    template <class T>
    static constexpr Type TypeOf{Read<T>, Write<T>, Copy<T>};

private:
    Fields& Append(const Entry& entry);

    std::vector<Entry> entries;
};

using Describer = Action<Fields&>;

void ReadFields(const Describer& describe, const Json& json, const ReadContext& context);
Json WriteFields(const Describer& describe);
void CopyFields(const Describer& from, const Describer& to, CopyMap copies);
/// Reads one member or element, putting its place in front of an error's message.
void ReadAt(std::string_view place, void* value, const Fields::Type& type, const Json& json,
            const ReadContext& context);

/// Reads authored data; throws a std::runtime_error that names the place of a wrong or unknown field.
template <class T>
void FromJson(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(value, json, context);
}

/// Reads a saved record, which another version may have written with more fields.
template <class T>
void FromSavedJson(const Json& json, T& value) {
    Codec<T>::Read(value, json, {.ignoresUnknownFields = true});
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// Vectors are arrays, or one number for every axis; a rotation is Euler angles; a colour is "#RRGGBB", "#RRGGBBAA" or
/// an array.
template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask, Json> T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context);
    static Json Write(const T& value);
};

/// A record: any plain class with a Describe.
template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
    static Describer Of(const T& record) {
        return [&record](Fields& fields) { const_cast<T&>(record).Describe(fields); };
    }
    static void Read(T& record, const Json& json, const ReadContext& context) { ReadFields(Of(record), json, context); }
    static Json Write(const T& record) { return WriteFields(Of(record)); }
    static void Copy(T& to, const T& from, CopyMap copies) { CopyFields(Of(from), Of(to), copies); }
};

/// The values from -1 up to this one, less 1, are those whose names can be authored.
inline constexpr int NamedEnumLimit = 41;

using EnumSignatures = std::span<const char* const>;
std::string_view EnumName(EnumSignatures signatures, int value);
int ReadEnum(EnumSignatures signatures, const Json& json);

/// The compiler spells the value out in this function's signature, which spares every enumeration a table of names.
template <auto Value>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr auto SignaturesOf = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{SignatureOf<static_cast<T>(Index - 1)>()...};
}(std::make_integer_sequence<int, NamedEnumLimit + 1>());

/// The enumerator's name; empty for a value without one.
template <class T>
std::string_view EnumName(T value) {
    return EnumName(SignaturesOf<T>, static_cast<int>(value));
}

/// An enum class is authored by name and saved as its number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        value = static_cast<T>(ReadEnum(SignaturesOf<T>, json));
    }
    static Json Write(const T& value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        json.IsNull() ? value.reset() : Codec<T>::Read(value.emplace(), json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? Fields::Write<T>(&*value) : Json(); }
};

/// What vectors and arrays share.
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void Resize(List& list, size_t size) {
        if constexpr (requires { list.resize(size); }) {
            list.clear();
            list.resize(size);
        } else if (size != list.size()) {
            throw FieldError("expected " + std::to_string(list.size()) + " elements");
        }
    }
    static void Read(List& list, const Json& json, const ReadContext& context) {
        Resize(list, json.AsArray().size());
        for (size_t i = 0; i < list.size(); ++i) {
            ReadAt(std::to_string(i), &list[i], Fields::TypeOf<Element>, json.AsArray()[i], context);
        }
    }
    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const Element& element : list) {
            json.Add(Fields::Write<Element>(&element));
        }
        return json;
    }
    static void Copy(List& to, const List& from, CopyMap copies) {
        Resize(to, from.size());
        for (size_t i = 0; i < to.size(); ++i) {
            Fields::Copy<Element>(&to[i], &from[i], copies);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, const ReadContext& context) {
        map.clear();
        for (const auto& [key, member] : json.AsObject()) {
            ReadAt(key, &map[key], Fields::TypeOf<T>, member, context);
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, member] : map) {
            json.Set(key, Fields::Write<T>(&member));
        }
        return json;
    }
    static void Copy(Map& to, const Map& from, CopyMap copies) {
        to.clear();
        for (const auto& [key, member] : from) {
            Fields::Copy<T>(&to[key], &member, copies);
        }
    }
};

SceneObject& ResolveReference(const std::string& path, const ReadContext& context);
[[noreturn]] void ThrowMissingComponent(const std::string& path, const std::type_info& type);
Object* CopyOf(Object* original, CopyMap copies);

/// A reference is "." (its own object), ".." (the parent), or a path such as "Body/Lid" that begins with the nearest
/// object of that name. For a component it means the first one of the type on that object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            ref = ResolveReference(json.AsString(), context);
        } else {
            ref = ResolveReference(json.AsString(), context).template GetComponent<T>();
            if (!ref) {
                ThrowMissingComponent(json.AsString(), typeid(T));
            }
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, CopyMap copies) {
        to = static_cast<T*>(CopyOf(from.Get(), copies));
    }
};

/// An asset is its name or, for one that is JSON, its contents written in place.
template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Json& json, const ReadContext&) {
        if constexpr (!requires { T::Extensions; }) {
            if (json.IsObject() || json.IsArray()) {
                asset = Assets::Make<T>(json);
                return;
            }
        }
        asset = json.IsNull() ? nullptr : Assets::Load<T>(json.AsString());
    }
    static Json Write(const AssetRef<T>& asset) { return asset ? Json(asset->Name()) : Json(); }
};

}  // namespace Cordial

/*
 * Carries values between JSON and described members. A describer fills a Fields list with names,
 * addresses and types; reading, writing and copying each run it and then walk the entries, leaving
 * the conversion to the entry's Type. Codec holds the conversions for the basic types. Failures
 * travel as exceptions that gain a field name at each level, and references to scene objects are
 * resolved as paths that start from the context's self.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace Cordial {
namespace {

template <int N>
glm::vec<N, float> ReadVector(const Json& json) {
    // One number fills all components: 2 is read as (2, 2, 2).
    if (json.IsNumber()) {
        return glm::vec<N, float>(static_cast<float>(json.AsNumber()));
    }
    if (json.AsArray().size() != N) {
        throw FieldError(fmt::format("expected {} numbers", N));
    }
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) {
        vector[i] = static_cast<float>(json.AsArray()[i].AsNumber());
    }
    return vector;
}

Color ReadColor(const Json& json) {
    if (json.IsArray()) {
        // Three numbers get an alpha of 1; any other count goes to the reader of four, which
        // refuses all but 4.
        const Vec4 channels = json.AsArray().size() == 3 ? Vec4(ReadVector<3>(json), 1) : ReadVector<4>(json);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    if (const auto color = Color::Parse(json.AsString())) {
        return *color;
    }
    throw FieldError("expected a colour such as \"#2F8CF0\"");
}

int ReadInt(const Json& json) {
    if (!std::in_range<int>(json.AsInteger())) {
        throw FieldError("the number is too large");
    }
    return static_cast<int>(json.AsInteger());
}

/// Breadth first, so that the shallowest object of the name wins.
SceneObject* Nearest(std::vector<SceneObject*> candidates, std::string_view name) {
    // The list is its own queue and grows while it is read, hence the index: insert may move the
    // elements and invalidate iterators.
    for (size_t i = 0; i < candidates.size(); ++i) {
        SceneObject* candidate = candidates[i];
        if (candidate->name == name) {
            return candidate;
        }
        candidates.insert(candidates.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

SceneObject* NearestAround(std::string_view name, const ReadContext& context) {
    // Widens the search from the children of self to those of its parent, and so on up. At a root
    // of the context, or where there is no parent, the last try is among the roots and what lies
    // below them.
    for (SceneObject* scope = context.self;; scope = scope->Parent()) {
        if (SceneObject* found = Nearest(scope->Children(), name)) {
            return found;
        }
        if (std::ranges::find(context.roots, scope) != context.roots.end() || !scope->Parent()) {
            return Nearest({context.roots.begin(), context.roots.end()}, name);
        }
    }
}

SceneObject* Follow(SceneObject& from, std::string_view step) {
    if (step == ".") {
        return &from;
    }
    return step == ".." ? from.Parent() : from.Find(step);
}

}  // namespace

Fields& Fields::Append(const Entry& entry) {
    entries.push_back(entry);
    return *this;
}

void ReadFields(const Describer& describe, const Json& json, const ReadContext& context) {
    Fields fields;
    describe(fields);
    // Goes through what the JSON holds, so an optional field that it leaves out keeps the value it
    // had.
    for (const auto& [name, member] : json.AsObject()) {
        const auto entry = std::ranges::find(fields.Entries(), name, &Fields::Entry::name);
        if (entry != fields.Entries().end()) {
            ReadAt(name, entry->value, *entry->type, member, context);
        } else if (!context.ignoresUnknownFields) {
            throw FieldError(name + ": unknown field");
        }
    }
    for (const Fields::Entry& entry : fields.Entries()) {
        // An explicit null counts as not given.
        if (entry.isRequired && json[entry.name].IsNull()) {
            throw FieldError(fmt::format("{}: this field must be given", entry.name));
        }
    }
}

Json WriteFields(const Describer& describe) {
    Fields fields;
    describe(fields);
    Json json = Json::Object();
    for (const Fields::Entry& entry : fields.Entries()) {
        json.Set(entry.name, entry.type->write(entry.value));
    }
    return json;
}

void CopyFields(const Describer& from, const Describer& to, CopyMap copies) {
    Fields sources;
    Fields targets;
    from(sources);
    to(targets);
    // Pairs the fields by position, so both describers must list the same fields in the same
    // order.
    for (size_t i = 0; i < targets.Entries().size(); ++i) {
        const Fields::Entry& target = targets.Entries()[i];
        target.type->copy(target.value, sources.Entries()[i].value, copies);
    }
}

void ReadAt(std::string_view place, void* value, const Fields::Type& type, const Json& json,
            const ReadContext& context) {
    try {
        type.read(value, json, context);
    } catch (const std::runtime_error& error) {
        // Each level puts its own name in front, so a nested error reads like "wheel: size:
        // expected 3 numbers".
        throw FieldError(fmt::format("{}: {}", place, error.what()));
    }
}

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask, Json> T>
void Codec<T>::Read(T& value, const Json& json, const ReadContext&) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        value = ReadInt(json);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = json.AsInteger();
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        value = ReadVector<T::length()>(json);
    } else if constexpr (std::same_as<T, Quat>) {
        value = Euler(ReadVector<3>(json));
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (std::same_as<T, LayerMask>) {
        // Cleared first, so that the list replaces the layers set before instead of adding to
        // them.
        value.bits = 0;
        for (const Json& name : json.AsArray()) {
            value.bits |= Layers::Mask({name.AsString()}).bits;
        }
    } else {
        value = json;
    }
}

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask, Json> T>
Json Codec<T>::Write(const T& value) {
    if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        Json numbers;
        for (int i = 0; i < T::length(); ++i) {
            numbers.Add(value[i]);
        }
        return numbers;
    } else if constexpr (std::same_as<T, Quat>) {
        // Goes out as Euler angles, the form that Read takes. They may differ from the angles once
        // read in, yet stand for the same rotation.
        return ToJson(EulerAngles(value));
    } else if constexpr (std::same_as<T, Color>) {
        return ToJson(Vec4(value.r, value.g, value.b, value.a));
    } else if constexpr (std::same_as<T, LayerMask>) {
        Json names = Json::Array();
        for (int layer = 0; layer < Layers::Count; ++layer) {
            // A layer without a name is left out, since Read takes layers by name only.
            if (value.Contains(layer) && !Layers::Name(layer).empty()) {
                names.Add(Layers::Name(layer));
            }
        }
        return names;
    } else {
        return value;
    }
}

// The member definitions stand in this file alone, so a new type needs a line here besides its
// place in the constraint, or linking fails.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<LayerMask>;
template struct Codec<Json>;

std::string_view EnumName(EnumSignatures signatures, int value) {
    // The table begins at -1, hence the + 1 below; a value outside it has no name.
    if (value < -1 || value >= NamedEnumLimit) {
        return {};
    }
    // The signature ends in "= Type::Name]", or in "= (Type)7]" for a value without a name.
    std::string_view name = signatures[value + 1];
    // "= Ease::Hold]" becomes "Hold", while "= (Ease)99]" becomes "99", which the test for a
    // letter turns into no name.
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    return std::isalpha(static_cast<unsigned char>(name.front())) ? name : std::string_view();
}

int ReadEnum(EnumSignatures signatures, const Json& json) {
    // A number is taken as it stands, whether or not a name belongs to it.
    if (json.IsNumber()) {
        return ReadInt(json);
    }
    std::string choices;
    for (int value = -1; value < NamedEnumLimit; ++value) {
        if (const std::string_view name = EnumName(signatures, value); !name.empty()) {
            if (name == json.AsString()) {
                return value;
            }
            choices += fmt::format(" {}", name);
        }
    }
    throw FieldError(fmt::format("\"{}\" is none of{}", json.AsString(), choices));
}

SceneObject& ResolveReference(const std::string& path, const ReadContext& context) {
    SceneObject* object = context.self;
    // In "Door/Handle", Door is searched for around self and Handle is then looked up from it;
    // "../Door" goes to the parent first. A step that finds nothing gives null and ends the walk.
    for (size_t begin = 0; object && begin <= path.size();) {
        // After the last slash find gives npos and substr stops at the end of the path; begin then
        // passes the size, which ends the loop.
        const std::string step = path.substr(begin, path.find('/', begin) - begin);
        object = begin == 0 && !step.starts_with('.') ? NearestAround(step, context) : Follow(*object, step);
        begin += step.size() + 1;
    }
    if (!object) {
        throw FieldError(fmt::format("there is no object \"{}\"", path));
    }
    return *object;
}

void ThrowMissingComponent(const std::string& path, const std::type_info& type) {
    throw FieldError(fmt::format("\"{}\" carries no {}", path, TypeName(type)));
}

Object* CopyOf(Object* original, CopyMap copies) {
    const auto found = std::ranges::find(copies, original, &CopyMap::value_type::first);
    // A reference to an object that was copied along moves to its copy; one to an object outside
    // keeps the original.
    return found == copies.end() ? original : found->second;
}

}  // namespace Cordial

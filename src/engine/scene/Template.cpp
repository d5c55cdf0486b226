/*
 * Turns authored JSON into a tree of definitions and passes definitions or live objects to
 * ObjectBuilder to become scene objects. The constructor starts Apply at the root; it lays the
 * members over whatever "extends" brought in, then calls itself for the children. An authored
 * object therefore needs to state only what differs from its base.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Fields.h"
#include "engine/scene/ObjectBuilder.h"

#include <filesystem>

namespace Cordial {
namespace {

// The whole key identifies the entry, while the part before '#' names the type, so "Image" and
// "Image#2" are two components of the type Image.
void ApplyComponent(ObjectDefinition& object, const std::string& key, const Json& fields, const std::string& place) {
    const ComponentType* type = ComponentType::Named(key.substr(0, key.find('#')));
    if (!type) {
        throw FieldError("there is no such component");
    }
    auto component = std::ranges::find(object.components, key, &ComponentDefinition::key);
    if (component == object.components.end()) {
        component = object.components.insert(component, {key, type, Json::Object()});
    }
    // Null takes away an inherited component. If there was none, the entry inserted just above
    // goes again.
    if (fields.IsNull()) {
        object.components.erase(component);
    } else {
        component->fields.Merge(fields.AsObject());
        component->place = place;
    }
}

void ApplyMember(ObjectDefinition& object, const std::string& key, const Json& value, const std::string& place) {
    if (key == "name") {
        object.name = value.AsString();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = Layers::Index(value.AsString());
    } else if (key == "active") {
        object.active = value.AsBool();
    } else if (key == "position") {
        FromJson(value, object.position);
    } else if (key == "rotation") {
        FromJson(value, object.rotation);
    } else if (key == "scale") {
        FromJson(value, object.scale);
    } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
        // A capital first letter marks a component; the keys passed over below are read by Apply
        // or, like "memo", ignored.
        ApplyComponent(object, key, value, place);
    } else if (key != "extends" && key != "children" && key != "memo") {
        throw FieldError("unknown field");
    }
}

/// Lays an authored object over what the definition holds already.
void Apply(ObjectDefinition& object, const Json& json, const std::string& place) {
    const auto at = [&](const std::string& key, auto&& read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            throw AssetError(fmt::format("{}: {}: {}", place, key, error.what()));
        }
    };
    // This must come before the members, because the assignment replaces the whole object, its
    // name included.
    if (const Json* base = json.Find("extends")) {
        at("extends", [&] { object = Assets::Load<Template>(base->AsString())->Root(); });
    }
    for (const auto& member : json.AsObject()) {
        at(member.first, [&] { ApplyMember(object, member.first, member.second, place); });
    }
    if (!json.Find("children")) {
        return;
    }
    // Only inherited children are matched by name. Over a base with Body and Lid, the list Lid,
    // Knob, Knob amends Lid and appends two Knobs.
    const auto inherited = std::ssize(object.children);
    for (const Json& childJson : json["children"].AsArray()) {
        const std::string name = childJson.Find("name") ? childJson["name"].AsString() : "";
        // Found anew each turn, since appending a child may move the vector's storage.
        const auto inheritedEnd = object.children.begin() + inherited;
        const auto match = std::ranges::find(object.children.begin(), inheritedEnd, name, &ObjectDefinition::name);
        ObjectDefinition& child = match == inheritedEnd || name.empty() ? object.children.emplace_back() : *match;
        // Called outside `at`, so an error below carries the child's own place and is not wrapped
        // again here.
        Apply(child, childJson, fmt::format("{}/{}", place, name));
    }
}

}  // namespace

Template::Template(const Json& json) : root(std::make_unique<ObjectDefinition>()) {
    const std::filesystem::path file = Assets::FileBeingLoaded();
    const std::string name = json.Find("name") ? json["name"].AsString() : file.stem().string();
    Apply(*root, json, fmt::format("{}: {}", file.string(), name));
    // Without a "name" of its own, a template that extends another would keep its base's name
    // instead of its file's.
    root->name = name;
}

Template::~Template() = default;

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    return ObjectBuilder::Build(source, placement);
}

SceneObject& Instantiate(SceneObject& source, const Placement& placement) {
    return ObjectBuilder::Copy(source, placement);
}

void RejectCopy(SceneObject& copy, const std::string& source, const std::type_info& wanted) {
    // The copy is already built, so it has to go before the throw.
    copy.DestroyNow();
    throw AssetError(fmt::format("{}.json: its root carries no {}", source, TypeName(wanted)));
}

}  // namespace Cordial

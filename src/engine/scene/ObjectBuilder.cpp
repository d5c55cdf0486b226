/*
 * Builds trees of scene objects from a template or from a living object. The whole tree is first
 * created asleep, then its fields are filled in, and Wake runs the hooks last. This order lets a
 * field refer to any object of the tree, and no hook sees a half-built one. The builder lives for
 * one build and carries the roots, the unread components and the pairs of original and copy
 * between the steps.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/assets/Fields.h"

namespace Cordial {

SceneObject& ObjectBuilder::Build(const Template& source, const Placement& placement) {
    ObjectBuilder builder;
    builder.roots.push_back(&builder.Create(source.Root(), placement.parent, 0));
    builder.ReadFields();
    builder.Wake(placement);
    return *builder.roots.front();
}

void ObjectBuilder::BuildRoots(const Template& scene) {
    ObjectBuilder builder;
    // The scene's own root is only a container: its children become the roots, and no object is
    // made for it.
    for (const ObjectDefinition& root : scene.Root().children) {
        builder.roots.push_back(&builder.Create(root, nullptr, 0));
    }
    builder.ReadFields();
    builder.Wake({});
}

SceneObject& ObjectBuilder::Copy(SceneObject& source, const Placement& placement) {
    ObjectBuilder builder;
    builder.roots.push_back(&builder.CreateCopy(source, placement.parent));
    // Starts only when the tree is complete, so the list of pairs handed to CopyFields covers all
    // of it.
    for (const auto& [original, copy] : builder.copies) {
        if (auto* component = dynamic_cast<Component*>(original)) {
            CopyFields([&](Fields& fields) { component->Describe(fields); },
                       [&](Fields& fields) { static_cast<Component*>(copy)->Describe(fields); }, builder.copies);
        }
    }
    builder.Wake(placement);
    return *builder.roots.front();
}

SceneObject& ObjectBuilder::Create(const ObjectDefinition& definition, SceneObject* parent, int outerLayer) {
    SceneObject& object = SceneObject::CreateAsleep(definition.name, parent);
    object.tag = definition.tag;
    // A definition without a layer takes that of the object around it: under a child on layer 5, a
    // grandchild that names none gets 5. A root that names none gets 0, whatever its parent's
    // layer.
    object.layer = definition.layer.value_or(outerLayer);
    object.isActive = definition.active;
    object.local = {definition.position, Euler(definition.rotation), definition.scale};
    for (const ComponentDefinition& component : definition.components) {
        // Keeps a pointer into the template, which must outlive ReadFields.
        unread.emplace_back(&object.Attach(*component.type), &component);
    }
    for (const ObjectDefinition& child : definition.children) {
        Create(child, &object, object.layer);
    }
    return object;
}

SceneObject& ObjectBuilder::CreateCopy(SceneObject& source, SceneObject* parent) {
    SceneObject& object = SceneObject::CreateAsleep(source.name, parent);
    copies.emplace_back(&source, &object);
    object.tag = source.tag;
    object.layer = source.layer;
    object.isActive = source.isActive;
    object.local = source.local;
    for (Component* component : source.components) {
        Component& copy = object.Attach(*component->type);
        // Set directly and not through SetEnabled, which would call hooks before the fields are
        // copied.
        copy.isEnabled = component->isEnabled;
        copies.emplace_back(component, &copy);
    }
    // Walks a copy of the list, which may grow meanwhile. Serials rise with creation, so a child
    // not older than the first copy was made by this very call. Copying an object into itself
    // would otherwise never end, as each copy would be found as a child and copied again.
    for (SceneObject* child : std::vector(source.children)) {
        // The copy may be going into the tree that it is copied from.
        if (child->Serial() < copies.front().second->Serial()) {
            CreateCopy(*child, &object);
        }
    }
    return object;
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, definition] : unread) {
        try {
            const auto describe = [&](Fields& fields) {
                fields.Add("enabled", component->isEnabled);
                component->Describe(fields);
            };
            Cordial::ReadFields(describe, definition->fields, {.self = component->owner, .roots = roots});
        } catch (const std::runtime_error& error) {
            // One bad field undoes the whole build, the roots already read included, before the
            // error is passed on with its place.
            for (SceneObject* root : roots) {
                root->DestroyNow();
            }
            throw AssetError(fmt::format("{}: {}: {}", definition->place, definition->key, error.what()));
        }
    }
}

void ObjectBuilder::Wake(const Placement& placement) {
    std::vector<Component*> woken;
    for (SceneObject* root : roots) {
        for (Component* component : root->GetComponentsInChildren<Component>(Search::All)) {
            Guarded(component, [component] { component->OnBuilt(); });
        }
        // Applied after OnBuilt, so a given placement replaces a position set there, and an absent
        // one keeps it.
        root->SetLocalPosition(placement.position.value_or(root->LocalPosition()));
        root->SetLocalRotation(placement.rotation.value_or(root->LocalRotation()));
        root->SpreadActive(woken);
    }
    // Waits until all roots are built and placed, so an Awake in the first root can already use
    // the last.
    for (Component* component : woken) {
        component->Refresh();
    }
}

}  // namespace Cordial

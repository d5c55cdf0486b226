/*
 * Keeps the tree of scene objects: who sits under whom, who is active, where each one lies in the
 * world and which components it carries. Active state spreads down the branch first, and the
 * components are refreshed afterwards. World poses are worked out on demand: a move marks the
 * branch stale, and World rebuilds from the local pose and the parent. Destroy queues an object
 * for the Destruction phase, where DestroyNow ends its components, retires the branch and hands it
 * to the Scene for burial.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Cordial {
namespace {

/// An axis that was scaled to nothing stays at nothing.
Vec3 Divide(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    }
    return value;
}

}  // namespace

// A destroyed branch is freed through its top object, the one that DestroyNow unhooks and buries.
SceneObject::~SceneObject() {
    for (const Component* component : components) {
        delete component;
    }
    for (const SceneObject* child : children) {
        delete child;
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateAsleep(std::move(name), parent);
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::CreateAsleep(std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) {
        throw NullReference();
    }
    auto* object = new SceneObject();
    object->name = std::move(name);
    // Must be set before Siblings is called, which uses it to choose between the parent's children
    // and the scene's roots.
    object->parent = parent;
    object->Siblings().push_back(object);
    ++Scene::Current().objectCount;
    return *object;
}

void SceneObject::Destroy() {
    isDoomed = true;
    Scene::Current().DestroyLater(*this);
}

bool SceneObject::IsDoomed() const {
    return isDoomed || (parent && parent->IsDoomed());
}

void SceneObject::DestroyNow() {
    // isEnding blocks a second entry from a hook. It also makes SpreadActive treat the object as
    // inactive, so the branch falls asleep before the End calls below.
    if (std::exchange(isEnding, true) || !IsAlive()) {
        return;
    }
    RefreshActive();
    for (Component* component : GetComponentsInChildren<Component>(Search::All)) {
        component->End();
    }
    if (IsAlive()) {  // A hook may have destroyed an object above this one.
        RetireTree();
        // Siblings depends on parent, so the object leaves the list before parent is cleared.
        std::erase(Siblings(), this);
        parent = nullptr;
        Scene::Current().Bury(this);
    }
}

void SceneObject::RetireTree() {
    Retire();
    --Scene::Current().objectCount;
    for (Component* component : components) {
        component->Retire();
    }
    for (SceneObject* child : children) {
        child->RetireTree();
    }
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) {
        throw std::out_of_range("there is no such layer");
    }
    layer = value;
}

void SceneObject::SetActive(bool active) {
    isActive = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Every flag changes before any hook runs, so a hook sees the whole tree in its new state.
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) {
        component->Refresh();
    }
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
    const bool active = isActive && !isEnding && (!parent || parent->isActiveInHierarchy);
    // A child's state follows from its parent's, so an unchanged object ends the walk. Waking a
    // parent whose child has isActive false thus leaves out that child and all below it.
    if (std::exchange(isActiveInHierarchy, active) == active) {
        return;
    }
    changed.insert(changed.end(), components.begin(), components.end());
    for (SceneObject* child : children) {
        child->SpreadActive(changed);
    }
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || !IsAlive()) {
        return;
    }
    // IsWithin also holds for the object itself, so this rejects self-parenting as well as a cycle
    // through a descendant.
    if (newParent && (!newParent->IsAlive() || newParent->IsWithin(*this))) {
        throw std::invalid_argument(Path() + " cannot become a child of " + newParent->Path());
    }
    // Read before the parent changes, since a stale pose would otherwise be worked out under the
    // new one.
    const Pose before = World();
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 6 under a parent of world scale 3 becomes 2 locally.
        SetLocalScale(parent ? Divide(before.scale, parent->WorldScale()) : before.scale);
    }
    RefreshActive();
    for (Component* component : GetComponentsInChildren<Component>(Search::All)) {
        Guarded(component, [component] { component->OnParentChanged(); });
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // The first child of that name decides: for "Arm/Hand", a second "Arm" is not tried when the
    // first has no "Hand". Inactive children count too.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The index counts places with this object taken out. Among three siblings, 9 is clamped
        // to 2, the last place, and -1 to 0.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) {
        MarkMoved();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (local.rotation != rotation) {
        // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse.
        local.rotation = glm::normalize(rotation);
        MarkMoved();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) {
        MarkMoved();
    }
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes the transforms from the outermost parent inwards, and within one object the position,
    // then the rotation, then the scale. With no parent and no rotation, position 5 and scale 2
    // turn 9 into (9 - 5) / 2 = 2.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

const Mat4& SceneObject::WorldMatrix() const {
    World();
    return worldMatrix;
}

void SceneObject::MarkMoved() {
    // Whatever lies below a stale object is stale already.
    if (!std::exchange(isWorldStale, true)) {
        for (SceneObject* child : children) {
            child->MarkMoved();
        }
    }
}

const SceneObject::Pose& SceneObject::World() const {
    if (std::exchange(isWorldStale, false)) {
        world = local;
        worldMatrix = glm::mat4_cast(local.rotation);
        // Scaling the rotation's columns means that a point is scaled first, then turned, then
        // moved.
        for (int axis = 0; axis < 3; ++axis) {
            worldMatrix[axis] *= local.scale[axis];
        }
        worldMatrix[3] = Vec4(local.position, 1);
        if (parent) {
            // WorldMatrix brings the parent up to date, so the next line can read parent->world
            // directly. It also keeps the rule that MarkMoved relies on, that nothing fresh lies
            // below a stale object. Under an unrotated parent at x 10 with scale 2, local x 3
            // gives world x 16.
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            world = {Vec3(worldMatrix[3]), parent->world.rotation * local.rotation, parent->world.scale * local.scale};
        }
    }
    return world;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    if (!IsAlive()) {
        throw NullReference();
    }
    Component& component = *components.emplace_back(type.create().release());
    // Owner and type come before Enlist, which reads the type to choose the update lists. Refresh
    // is left to the caller, as AddComponent does.
    component.owner = this;
    component.type = &type;
    Scene::Current().Enlist(component);
    return component;
}

void SceneObject::Detach(Component& component) {
    std::erase(components, &component);
    // Ownership passes from this object's list to the graveyard, which frees the component later.
    Scene::Current().Bury(&component);
}

void* SceneObject::First(Caster cast) const {
    for (Component* component : components) {
        if (void* match = cast(component)) {
            return match;
        }
    }
    return nullptr;
}

// Goes depth first, own components before those of the children, and stops at the first match. The
// starting object's isActive is not tested, so a search from an inactive object still looks at its
// components.
void* SceneObject::FirstBelow(Caster cast, Search search) const {
    void* match = First(cast);
    for (auto child = children.begin(); !match && child != children.end(); ++child) {
        if (search == Search::All || (*child)->isActive) {
            match = (*child)->FirstBelow(cast, search);
        }
    }
    return match;
}

void SceneObject::Collect(Appender append, void* list) const {
    for (Component* component : components) {
        append(component, list);
    }
}

// Visits in the same order as FirstBelow and also leaves the starting object's isActive untested.
void SceneObject::CollectBelow(Appender append, void* list, Search search) const {
    Collect(append, list);
    for (const SceneObject* child : children) {
        if (search == Search::All || child->isActive) {
            child->CollectBelow(append, list, search);
        }
    }
}

}  // namespace Cordial

#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial {

class Component;
struct ComponentType;

template <class T>
const ComponentType& ComponentTypeOf();

/// Whether a search enters inactive children.
enum class Search { Active, All };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose relative to its parent, children in order, and components.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Destroys it, with its components and children, at the end of the tick.
    void Destroy();
    /// From a call of Destroy on it or on an object above it, while it still stands for the rest of the tick.
    bool IsDoomed() const;
    /// Runs the hooks and empties every Ref at once; the memory stays valid until the end of the tick.
    void DestroyNow();
    /// Lets the root above it live on when another scene is loaded.
    void KeepAcrossScenes() { Root().isKept = true; }

    std::string name;
    std::string tag;
    std::string Path() const override;

    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Copy it before a loop that adds, moves or removes children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index that no child has.
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The descendant at a path such as "Body/Lid", active or not.
    SceneObject* Find(std::string_view path) const;
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return Cordial::EulerAngles(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Cordial::EulerAngles(Rotation()); }
    /// Exact unless a stretched parent holds a turned child.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The component wakes at once if this object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    const std::vector<Component*>& Components() const { return components; }

    // T may be a base class or an interface. A search begins with this object and goes depth first.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(First(Cast<T>));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FirstBelow(Cast<T>, search));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(Append<T>, &found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectBelow(Append<T>, &found, search);
        return found;
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    using Caster = void* (*)(Component*);
    using Appender = void (*)(Component*, void* list);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static void Append(Component* component, void* list) {
        if (T* match = dynamic_cast<T*>(component)) {
            static_cast<std::vector<T*>*>(list)->push_back(match);
        }
    }

    SceneObject() = default;
    /// An object that stays asleep, whatever its own flag, until RefreshActive.
    static SceneObject& CreateAsleep(std::string name, SceneObject* parent);
    Component& Attach(const ComponentType& type);
    void Detach(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void RetireTree();
    void MarkMoved();
    const Pose& World() const;
    void* First(Caster cast) const;
    void* FirstBelow(Caster cast, Search search) const;
    void Collect(Appender append, void* list) const;
    void CollectBelow(Appender append, void* list, Search search) const;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<Component*> components;  ///< Owned.
    Pose local;
    mutable Pose world;
    mutable Mat4 worldMatrix{1};
    mutable bool isWorldStale = true;
    int layer = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isKept = false;
    bool isEnding = false;
    bool isDoomed = false;
};

}  // namespace Cordial

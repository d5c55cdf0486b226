#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "utility/core/TagName.h"

namespace Cordial::QuarryUtilities {

/// What the scene singletons of every type share.
class SingletonMonobehaviourBase : public Component {
public:
    /// The tag that the lookup searches for.
    static constexpr std::string_view findTag = TagName::GameController;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    /// Where one type's instance is remembered, and how it is looked for.
    struct Slot {
        const std::type_info& type;
        Component* (*componentOf)(const SceneObject&);
        Ref<Component> instance;
        bool isCopyingTemplate = false;

        Component* LookUp();
    };

    bool IsInstance() const { return OwnSlot().instance == this; }

private:
    virtual Slot& OwnSlot() const = 0;

    bool dontDestroyOnLoad = false;
};

/// A component of which one serves the scene: the first on an object tagged "GameController", or else a copy of the
/// template "SingletonMonobehaviour/<type>". A second one removes itself as it wakes. Hooks call these first.
template <class T>
class SingletonMonobehaviour : public SingletonMonobehaviourBase {
public:
    /// Empty, with a warning, when there is neither.
    static Ref<T> Instance() { return static_cast<T*>(Runtime::Get<TypedSlot>().LookUp()); }
    /// The instance if there is one already; it never searches or makes one.
    static Ref<T> Existing() { return static_cast<T*>(Runtime::Get<TypedSlot>().instance.Get()); }

private:
    struct TypedSlot : Slot {
        TypedSlot()
            : Slot{typeid(T), [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); }} {}
    };

    Slot& OwnSlot() const final { return Runtime::Get<TypedSlot>(); }
};

}  // namespace Cordial::QuarryUtilities

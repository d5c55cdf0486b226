/*
 * Finds, makes and guards the one instance of each singleton type. Instance() and Awake both go
 * through Slot::LookUp, which tries the remembered instance, then the tagged objects, then a copy
 * of the template.
 */
#include "utility/core/SingletonMonobehaviour.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"

namespace Cordial::QuarryUtilities {

Component* SingletonMonobehaviourBase::Slot::LookUp() {
    if (instance) {
        return instance;
    }
    // A tagged object without the component is passed over and the search goes on.
    for (const SceneObject* object : Scene::Current().FindTagged(findTag)) {
        instance = componentOf(*object);
        if (instance) {
            return instance;
        }
    }
    // A copy that lacks the tag asks again as it wakes, and must not start another copy.
    if (isCopyingTemplate) {
        return nullptr;
    }
    const auto source = Assets::Find<Template>("SingletonMonobehaviour/" + TypeName(type));
    if (!source) {
        Log::Warning("{}のPrefabがResourcesに存在しない \nもしくはTagがGameControllerに設定されていません",
                     TypeName(type));
        return nullptr;
    }
    isCopyingTemplate = true;
    instance = componentOf(Instantiate(*source));
    isCopyingTemplate = false;
    return instance;
}

void SingletonMonobehaviourBase::Describe(Fields& fields) {
    fields.Add("dontDestroyOnLoad", dontDestroyOnLoad);
}

// With nothing found, this component takes the slot; if another one was found, it gives way. An
// untagged component can therefore lose its place to a template copy that its own lookup has just
// made.
void SingletonMonobehaviourBase::Awake() {
    Slot& slot = OwnSlot();
    if (!slot.LookUp()) {
        slot.instance = this;
    } else if (!IsInstance()) {
        SetEnabled(false);
        Destroy();
    }
}

void SingletonMonobehaviourBase::Start() {
    if (dontDestroyOnLoad) {
        Owner().KeepAcrossScenes();
    }
}

void SingletonMonobehaviourBase::OnDestroy() {
    OwnSlot().instance = nullptr;
}

}  // namespace Cordial::QuarryUtilities

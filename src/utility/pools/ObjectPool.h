#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "utility/pools/PoolMonoBehaviour.h"

namespace Cordial::QuarryUtilities {

/// Hands out copies of one component and takes them back.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual T* GetOriginal() = 0;
    virtual T& GetInstance() = 0;
    virtual void ReturnInstance(T& instance) = 0;
};

/// Keeps its copies as its children, switched off while idle, and from time to time destroys idle ones beyond MaxCount.
/// Register a concrete pool as a class of its own; `ObjectPool<>` is registered as "ObjectPool".
template <class T = PoolMonoBehaviour>
class ObjectPool : public Component, public IObjectPool<T> {
public:
    void Describe(Fields& fields) override {
        fields.Add("maxCount", MaxCount).Add("removeIntervalTime", removeIntervalTime);
        fields.Add("isAwakeInstance", isAwakeInstance).Add("original", original);
    }

    void Awake() override {
        if (isAwakeInstance) {
            for (int i = 0; i < MaxCount; ++i) {
                GetInstance();
            }
            ReturnAllInstance();
        }
    }

    void OnEnable() override { StartRoutine(TrimRegularly(removeIntervalTime)); }

    /// Unless one was set, the component of the first child. It is never handed out itself.
    T* GetOriginal() override {
        if (!original && !originalTemplate && Owner().ChildCount() > 0) {
            original = Owner().Child(0).template GetComponent<T>();
        }
        return original;
    }

    T& GetInstance() override {
        DropDestroyed();
        Ref<T> instance;
        if (deactiveInstanceList.empty()) {
            instance = instanceList.emplace_back(MakeCopy());
        } else {
            instance = deactiveInstanceList.front();
            deactiveInstanceList.erase(deactiveInstanceList.begin());
        }
        activeInstanceList.push_back(instance);
        instance->Owner().SetActive(true);
        instance->Init();
        return *instance;
    }

    void ReturnInstance(T& instance) override {
        instance.Owner().SetParent(&Owner());
        instance.Owner().SetActive(false);
        deactiveInstanceList.emplace_back(instance);
        std::erase(activeInstanceList, &instance);
    }

    virtual void ReturnAllInstance() {
        const std::vector<Ref<T>> handedOut = activeInstanceList;
        for (auto instance = handedOut.rbegin(); instance != handedOut.rend(); ++instance) {
            if (*instance) {
                ReturnInstance(**instance);
            }
        }
    }

    /// Another original destroys every copy, also those in use.
    virtual void SetOriginal(T& value) { Replace(&value, nullptr); }
    /// The same, for an original that is an asset.
    void SetOriginal(AssetRef<Template> value) { Replace(nullptr, std::move(value)); }

    const std::vector<Ref<T>>& InstanceList() {
        DropDestroyed();
        return instanceList;
    }

    /// In the order in which they were handed out.
    std::vector<Ref<T>>& ActiveInstanceList() {
        DropDestroyed();
        return activeInstanceList;
    }

    int MaxCount = 3;

private:
    T& MakeCopy() {
        if (originalTemplate) {
            SceneObject& copy = Instantiate(*originalTemplate, {.parent = &Owner()});
            if constexpr (std::same_as<T, PoolMonoBehaviour>) {
                return copy.GetOrAddComponent<T>();
            } else {
                return *Ref<T>(copy.GetComponent<T>());
            }
        }
        return Clone(*Ref<T>(GetOriginal()), {.parent = &Owner()});
    }

    void Replace(T* live, AssetRef<Template> asset) {
        if (original == live && originalTemplate == asset) {
            return;
        }
        original = live;
        originalTemplate = std::move(asset);
        for (const Ref<T>& instance : InstanceList()) {
            instance->Owner().Destroy();
        }
        instanceList.clear();
        activeInstanceList.clear();
        deactiveInstanceList.clear();
    }

    void DropDestroyed() {
        for (auto* list : {&instanceList, &activeInstanceList, &deactiveInstanceList}) {
            std::erase(*list, nullptr);
        }
    }

    Routine TrimRegularly(float period) {
        while (true) {
            co_await Seconds(period);
            DropDestroyed();
            while (!deactiveInstanceList.empty() && std::ssize(instanceList) > MaxCount) {
                T* oldest = deactiveInstanceList.front();
                std::erase(deactiveInstanceList, oldest);
                std::erase(instanceList, oldest);
                oldest->Owner().Destroy();
            }
        }
    }

    float removeIntervalTime = 10;
    bool isAwakeInstance = false;
    Ref<T> original;
    AssetRef<Template> originalTemplate;
    std::vector<Ref<T>> instanceList;
    std::vector<Ref<T>> activeInstanceList;
    std::vector<Ref<T>> deactiveInstanceList;  ///< The one returned longest ago comes first.
};

extern template class ObjectPool<PoolMonoBehaviour>;

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "engine/assets/Fields.h"
#include "utility/math/RandomUtil.h"

namespace Cordial::QuarryUtilities {

/// One authored choice of a weighted table.
template <class T>
struct WeightedTableElement {
    void Describe(Fields& fields) { fields.Add("Ignore", Ignore).Add("Priority", Priority).Add("Data", Data); }

    bool Ignore = false;
    int Priority = 0;
    T Data{};
};

using IntWeightedTableElement = WeightedTableElement<int>;
using GameObjectWeightedTableElement = WeightedTableElement<Ref<SceneObject>>;

/// Draws one of its elements, each as often as its priority says; the default when none has any weight.
template <class T>
class WeightedTable {
public:
    explicit WeightedTable(std::vector<WeightedTableElement<T>> elements) : elements(std::move(elements)) {
        UpdatePriority();
    }

    /// Lasts only until the next draw, which takes the weights from the elements again.
    void SetPriorityArray(std::vector<int> array) {
        if (array.size() == priorityArray.size()) {
            priorityArray = std::move(array);
        }
    }

    void UpdatePriority() {
        priorityArray.clear();
        for (const auto& element : elements) {
            priorityArray.push_back(element.Ignore ? 0 : element.Priority);
        }
    }

    T GetData() {
        UpdatePriority();
        return At(RandomUtil::GetRandomIndexWithWeight(priorityArray));
    }

    T GetData(RandomUtil::Generator generator) {
        UpdatePriority();
        RandomUtil::Generator shared = RandomUtil::SharedGenerator();
        RandomUtil::SetTwister(std::move(generator));
        const int index = RandomUtil::GetTwisterIndexWithWeight(priorityArray);
        RandomUtil::SetTwister(std::move(shared));
        return At(index);
    }

private:
    T At(int index) const { return index < 0 ? T() : elements[index].Data; }

    std::vector<WeightedTableElement<T>> elements;
    std::vector<int> priorityArray;
};

}  // namespace Cordial::QuarryUtilities

#pragma once

#include "engine/animation/Animator.h"

namespace Cordial {

/// Draws the animator's "random" parameter whenever its state begins, for that state's transitions to choose by.
class RandomTransition : public StateBehaviour {
public:
    struct Pair {
        void Describe(Fields& fields);

        int index = 0;   ///< For the author; the parameter gets the pair's place in the list.
        float 確率 = 0;  ///< Its weight.
    };

    void Describe(Fields& fields) override;
    void OnStateEnter(Animator& animator) override;

private:
    std::vector<Pair> pairs;
    float total = -1;  ///< The sum of the weights, once it is known.
};

}  // namespace Cordial

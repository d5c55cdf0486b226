/*
 * On entering the state, makes a weighted draw over the pairs and hands the chosen place to the
 * animator. The sum of the weights is worked out on the first entry and kept, so later changes to
 * the weights do not reach it.
 */
#include "game/gimmicks/props/RandomTransition.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace Cordial {

REGISTER_COMPONENT(RandomTransition);

void RandomTransition::Pair::Describe(Fields& fields) {
    fields.Add("index", index).Add("確率", 確率);
}

void RandomTransition::Describe(Fields& fields) {
    StateBehaviour::Describe(fields);
    fields.Add("pairs", pairs);
}

void RandomTransition::OnStateEnter(Animator& animator) {
    if (total < 0) {
        total = 0;
        for (const Pair& pair : pairs) {
            total += pair.確率;
        }
    }
    const float drawn = Random::Shared().Range(0.0f, total);
    float sum = 0;
    int place = 0;
    for (const Pair& pair : pairs) {
        sum += pair.確率;
        // With weights 1 and 3, a draw of 0.5 gives place 0 and a draw of 1 gives place 1. The
        // strict comparison keeps a pair of weight 0 from being chosen.
        if (sum > drawn) {
            break;
        }
        ++place;
    }
    animator.SetInteger("random", place);
}

}  // namespace Cordial

/*
 * Counts to a target over a set time and writes the number to the labels in both lists. StartCount
 * sets the state and Update advances it, ending exactly on the target.
 */
#include "utility/widgets/CounterUI.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(CounterUI);
REGISTER_COMPONENT(CurrentCoinText);

void CounterUI::Describe(Fields& fields) {
    fields.Add("texts", texts).Add("textPros", textPros).Add("Interval", Interval);
}

void CounterUI::StartCount(int target, float seconds, int from) {
    if (from != FromShownNumber) {
        currentNum = from;
    }
    duration = seconds;
    targetNum = target;
    startNum = currentNum;
    elapsed = 0;
    // Starts full, so the first Update writes a number without waiting.
    intervalElapsed = Interval;
    isCounting = true;
}

void CounterUI::Update() {
    if (!isCounting) {
        return;
    }
    elapsed += Time::Delta();
    intervalElapsed += Time::Delta();
    if (elapsed >= duration) {
        currentNum = targetNum;
        isCounting = false;
    } else if (intervalElapsed >= Interval) {
        // The remainder is kept so the rhythm does not drift: 0.03 with an Interval of 0.025
        // leaves 0.005.
        intervalElapsed = Interval > 0 ? std::fmod(intervalElapsed, Interval) : 0;
        const double way = static_cast<double>(targetNum) - startNum;
        // Truncation rounds towards the start: from 10 to 5, halfway is -2.5, cut to -2, which
        // shows 8.
        currentNum = Saturate<int>(startNum + std::trunc(way * Clamp01(elapsed / duration)));
    } else {
        return;
    }
    SetText(std::to_string(currentNum));
}

void CounterUI::SetText(const std::string& text) {
    for (const auto* list : {&texts, &textPros}) {
        for (const Ref<Text>& label : *list) {
            label->text = text;
        }
    }
}

}  // namespace Cordial
